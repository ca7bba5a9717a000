/*
 * Answers questions about the three decks from fixed tables: deck names, common card names, list
 * values and lookup by name. It also builds the numbered chooser lists, where a deck's own titles
 * replace the common names. The lists of all decks are built together on the first request and
 * kept.
 */
#include "catalogue/card_catalogue.h"

#include "catalogue/card_tables.h"
#include "common/decimal_field.h"

namespace morvelin {

namespace {

QStringList BuildNumberedCardList(DeckId deck)
{
    QStringList items;
    items.reserve(kCardsPerDeck);
    for (const CardNo card : kAllCards) {
        QStringView title = tables::kCardNames[DeckIndex(deck)][card.number()];
        // Every own title is checked for every card, and a later match overrides an earlier one.
        for (int i = 0; i < tables::kOwnTitleCount; ++i) {
            const tables::OwnTitle &own = tables::kOwnTitles[i];
            if (own.deck == DeckIndex(deck) && own.cardNo == card.number())
                title = own.title;
        }
        items.append(QStringLiteral("%1) %2").arg(TwoDigits(card.number()), title));
    }
    return items;
}

PerDeck<QStringList> BuildNumberedCardLists()
{
    PerDeck<QStringList> lists;
    for (const DeckId deck : kDecks)
        lists[deck] = BuildNumberedCardList(deck);
    return lists;
}

} // namespace

QString DeckName(DeckId deck)
{
    // In the order of DeckId's numbers, which DeckIndex uses as the index.
    static const char *const kNames[kDeckCount] = {"Rider Waite", "Etteilla", "Thierens"};
    return QString::fromLatin1(kNames[DeckIndex(deck)]);
}

QString CardName(DeckId deck, CardNo card)
{
    return tables::kCardNames[DeckIndex(deck)][card.number()].toString();
}

int ListValue(DeckId deck, CardNo card)
{
    return tables::kDeckListValues[DeckIndex(deck)][card.number()];
}

CardNo FindCardByName(DeckId deck, QStringView name)
{
    for (const CardNo card : kAllCards) {
        // An exact, case-sensitive comparison; the first card with that name wins.
        if (tables::kCardNames[DeckIndex(deck)][card.number()] == name)
            return card;
    }
    return CardNo();
}

const QStringList &NumberedCardList(DeckId deck)
{
    // Built on the first call for all three decks at once; later calls return the same lists.
    static const PerDeck<QStringList> lists = BuildNumberedCardLists();
    return lists[deck];
}

} // namespace morvelin
