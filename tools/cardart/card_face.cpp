/*
 * Builds a CardFace from the catalogue: the common name, the title the deck prints, a suit and
 * rank read from a two-word common name, the printed number, and any astrological text.
 */
#include "card_face.h"

#include "catalogue/card_texts.h"

#include <QStringList>

namespace cardart {

using namespace morvelin;

// Works greedily from ten down, so 19 gives X, then IX, as "XIX"; values of 40 or more come out as
// repeated X, and zero is written as the digit.
QString RomanNumeral(int value)
{
    if (value == 0)
        return QStringLiteral("0");
    static constexpr struct {
        int value;
        const char *letters;
    } kSteps[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString roman;
    for (const auto &step : kSteps) {
        while (value >= step.value) {
            roman += QLatin1String(step.letters);
            value -= step.value;
        }
    }
    return roman;
}

namespace {

Suit SuitFromWord(const QString &word)
{
    if (word == u"Staven")
        return Suit::Staven;
    if (word == u"Bekers")
        return Suit::Bekers;
    if (word == u"Zwaard")
        return Suit::Zwaard;
    if (word == u"Munten")
        return Suit::Munten;
    return Suit::None;
}

int RankFromWord(const QString &word)
{
    static const QStringList kRanks = {
        QStringLiteral("Aas"),   QStringLiteral("Twee"), QStringLiteral("Drie"),
        QStringLiteral("Vier"),  QStringLiteral("Vijf"), QStringLiteral("Zes"),
        QStringLiteral("Zeven"), QStringLiteral("Acht"), QStringLiteral("Negen"),
        QStringLiteral("Tien"),  QStringLiteral("Page"), QStringLiteral("Ridder"),
        QStringLiteral("Vrouw"), QStringLiteral("Heer")};
    // indexOf gives -1 for an unknown word, so the rank is then 0; "Vrouw" at index 12 gives 13,
    // kVrouw.
    return int(kRanks.indexOf(word)) + 1;
}

} // namespace

CardFace MakeCardFace(DeckId deck, CardNo card)
{
    CardFace face;
    face.deck = deck;
    face.card = card;
    face.commonName = CardName(deck, card);
    // "09) De Pelgrim" -> "De Pelgrim": the list item is the title the deck prints.
    face.title = NumberedCardList(deck).at(card.number() - 1).mid(4);

    const QStringList words = face.commonName.split(u' ');
    // Only a two-word name starting with a suit makes a minor card; any other name leaves suit
    // None, so isMajor holds.
    if (words.size() == 2 && SuitFromWord(words[0]) != Suit::None) {
        face.suit = SuitFromWord(words[0]);
        face.rank = RankFromWord(words[1]);
    }

    const bool fool = face.commonName == u"De Dwaas";
    // Etteilla majors keep Arabic numbers; De Dwaas gets 0 in the other two decks.
    if (face.isMajor() && deck != DeckId::Etteilla)
        face.number = RomanNumeral(fool ? 0 : card.number());
    else
        face.number = QString::number(card.number());

    if (const auto astro = AstroText(deck, card))
        face.astro = *astro;
    return face;
}

} // namespace cardart
