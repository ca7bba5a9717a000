/*
 * Keeps the card, list value and texts of each spread slot. Slots 1 to 3 are set first;
 * deriveSlots fills the slots from 4 onwards out of them, then count feeds setMagicCard.
 */
#include "mainwindow/main_spread.h"

#include "catalogue/card_texts.h"

namespace morvelin {

void MainSpread::setSlotCard(int slot, DeckId deck, CardNo card)
{
    m_cards[slot] = card;
    m_values[slot] = ListValue(deck, card);
    // A slot given something that is not a card keeps the texts it had.
    if (card.isCard())
        fillTexts(m_texts[slot], deck, card);
}

bool MainSpread::isComplete() const
{
    return card(1).isCard() && card(2).isCard() && card(3).isCard();
}

void MainSpread::deriveSlots(DeckId deck)
{
    // The derived cards fill slots 4, 5 and so on, in the order DeriveSpreadCards yields them.
    int slot = 4;
    for (const CardNo derived : DeriveSpreadCards(card(1), card(2), card(3)))
        setSlotCard(slot++, deck, derived);
}

SpreadCount MainSpread::count(DeckId deck, bool triangle) const
{
    return CountSpread(deck, m_cards, m_values, triangle);
}

void MainSpread::setMagicCard(DeckId deck, const SpreadCount &count)
{
    fillTexts(m_texts[kMagicCardSlot], deck, count.magicCard);
}

void MainSpread::fillTexts(SlotTexts &texts, DeckId deck, CardNo card)
{
    texts.name = CardName(deck, card);
    texts.keyword = DeckKeywords(deck, card);
    // Each astrological text is filled only for its own deck; the other keeps its earlier value.
    if (deck == DeckId::RiderWaite)
        texts.rwsAstro = RwsAstro(card);
    if (deck == DeckId::Thierens)
        texts.thierensAstro = ThierensAstro(card);
}

} // namespace morvelin
