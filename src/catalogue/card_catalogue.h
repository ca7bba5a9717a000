#pragma once
// @brief The three decks: how each numbers its 78 cards, the common card names,
// the numbered chooser lists and the list values that the new count adds up.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>

namespace morvelin {

// The deck of a spread; its number is the item index of the main window's deck chooser
// and the digit of a saved spread's code.
enum class DeckId { RiderWaite = 0, Etteilla = 1, Thierens = 2 };

inline constexpr int kDeckCount = 3;
inline constexpr int kCardsPerDeck = 78;

// The decks in the order of their numbers.
inline constexpr std::array<DeckId, kDeckCount> kDecks = {DeckId::RiderWaite, DeckId::Etteilla,
                                                          DeckId::Thierens};

// 0 Rider Waite, 1 Etteilla, 2 Thierens.
constexpr int DeckIndex(DeckId deck)
{
    return static_cast<int>(deck);
}
// The deck with that number, or none.
constexpr std::optional<DeckId> DeckFromIndex(int index)
{
    if (index < 0 || index >= kDeckCount)
        return std::nullopt;
    return static_cast<DeckId>(index);
}

// One value for each deck.
template <typename T>
class PerDeck {
public:
    constexpr T &operator[](DeckId deck) { return m_values[offset(deck)]; }
    constexpr const T &operator[](DeckId deck) const { return m_values[offset(deck)]; }

    friend constexpr bool operator==(const PerDeck &, const PerDeck &) = default;

private:
    static constexpr std::size_t offset(DeckId deck)
    {
        return static_cast<std::size_t>(DeckIndex(deck));
    }

    std::array<T, kDeckCount> m_values{};
};

// A card's number in the numbered list of its own deck, 1..78, or 0 for no card; it holds
// nothing else. Each deck numbers its cards in its own order, so a CardNo only means a
// card together with its DeckId.
class CardNo {
public:
    // No card.
    constexpr CardNo() = default;
    // A number the program knows to be 0..78: a count over the cards, a chooser's item + 1.
    // Any other number is a fault of the program, which stops at once with it.
    constexpr explicit CardNo(int number) : m_number(number)
    {
        if (number < 0 || number > kCardsPerDeck)
            qFatal("CardNo: %d is outside 0..78", number);
    }
    // A number from outside, a saved code or a list line: the card 1..78, or none.
    static constexpr std::optional<CardNo> FromNumber(int number)
    {
        if (number < 1 || number > kCardsPerDeck)
            return std::nullopt;
        return CardNo(number);
    }

    constexpr int number() const { return m_number; }
    // False for 0, no card.
    constexpr bool isCard() const { return m_number != 0; }

    friend constexpr bool operator==(CardNo, CardNo) = default;

private:
    int m_number = 0;
};

// Cards 1..78, in the order of their numbers.
inline constexpr std::array<CardNo, kCardsPerDeck> kAllCards = [] {
    std::array<CardNo, kCardsPerDeck> cards;
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = CardNo(static_cast<int>(i) + 1);
    return cards;
}();

// "Rider Waite", "Etteilla" or "Thierens".
QString DeckName(DeckId deck);

// The common (Rider Waite) name of a card, the key that carries a card between decks.
QString CardName(DeckId deck, CardNo card);

// 0..22: a major arcanum its own number (the Fool 22), a pip its rank, a court card 0; card 0 gives
// 0.
int ListValue(DeckId deck, CardNo card);

// The card whose common name in this deck equals name exactly, or 0 when there is none.
CardNo FindCardByName(DeckId deck, QStringView name);

// "01) De Magiër" .. "78) Munten Tien" in the deck's own order and titles; built once, kept.
const QStringList &NumberedCardList(DeckId deck);

constexpr int DeckPictureOffset(DeckId deck)
{
    return DeckIndex(deck) * kCardsPerDeck;
}
// 1..234: the number of the card's embedded picture.
constexpr int PictureId(DeckId deck, CardNo card)
{
    return DeckPictureOffset(deck) + card.number();
}

} // namespace morvelin
