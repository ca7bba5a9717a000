/*
 * Picks and draws the emblem of a major card. FindEmblem tries an Etteilla card's own title first,
 * then any card's common name, and ends the program with an error if neither matches.
 * DrawMajorEmblem lays a dark sky under night emblems, then scales the emblem's board to fit the
 * picture, centred, and hands the emblem an Ink over the adjusted palette.
 */
#include "major_emblems.h"

#include "emblem_set.h"

#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace cardart {

namespace {

using EmblemFn = void (*)(const Ink &);

struct Emblem {
    const char16_t *name;
    EmblemFn draw;
    // A night emblem gets a sky from the palette's dark colour and may have its line colour
    // changed.
    bool night; // drawn against a dark sky
};

// By common (Rider Waite) name: every deck has these 22.
constexpr Emblem kByCommonName[] = {
    {u"De Magiër", emblems::Magician, false},
    {u"Hogepriesteres", emblems::HighPriestess, false},
    {u"De Keizerin", emblems::Empress, false},
    {u"De Heerser", emblems::Emperor, false},
    {u"De Hogepriester", emblems::Hierophant, false},
    {u"De Geliefden", emblems::Lovers, false},
    {u"De Zegewagen", emblems::Chariot, false},
    {u"De Kracht", emblems::Strength, false},
    {u"De Kluizenaar", emblems::Hermit, true},
    {u"Rad v Fortuin", emblems::Wheel, false},
    {u"Gerechtigheid", emblems::Justice, false},
    {u"De Gehangene", emblems::HangedMan, false},
    {u"De Dood", emblems::Death, false},
    {u"Gematigdheid", emblems::Temperance, false},
    {u"De Duivel", emblems::Devil, true},
    {u"De Toren", emblems::Tower, true},
    {u"De Ster", emblems::Star, true},
    {u"De Maan", emblems::Moon, true},
    {u"De Zon", emblems::Sun, false},
    {u"Het Oordeel", emblems::Judgement, false},
    {u"De Wereld", emblems::World, false},
    {u"De Dwaas", emblems::Fool, false},
};

// Etteilla titles that name a subject of their own.
constexpr Emblem kEtteillaTitles[] = {
    {u"Chaos", emblems::Chaos, true},
    {u"Het Licht", emblems::Light, false},
    {u"De Planten", emblems::Plants, false},
    {u"De Hemel", emblems::Heavens, true},
    {u"Mens+Dieren", emblems::ManAndBeasts, false},
    {u"De Sterren", emblems::Stars, true},
    {u"Vogels+Vissen", emblems::BirdsAndFishes, false},
    {u"Rust", emblems::Rest, true},
    {u"Voorzichtigheid", emblems::Prudence, false},
    {u"Hogepriester", emblems::Hierophant, false},
    {u"Valse Waarzegger", emblems::FalseSeer, false},
    {u"Verwoeste Tempel", emblems::RuinedTemple, true},
    {u"De Dwingeland", emblems::Tyrant, false},
};

const Emblem &FindEmblem(const CardFace &face)
{
    if (face.deck == morvelin::DeckId::Etteilla) {
        // Etteilla titles are tried first, so a title such as "Het Licht" wins over the common
        // name; an Etteilla title without an entry falls back to the common name.
        for (const Emblem &e : kEtteillaTitles) {
            if (face.title == QStringView(e.name))
                return e;
        }
    }
    for (const Emblem &e : kByCommonName) {
        if (face.commonName == QStringView(e.name))
            return e;
    }
    std::fprintf(stderr, "cardart: no emblem for '%s'\n", qPrintable(face.commonName));
    std::exit(1);
}

} // namespace

void DrawMajorEmblem(QPainter &p, const QRectF &pic, const CardFace &face, const Palette &c)
{
    const Emblem &emblem = FindEmblem(face);
    Palette palette = c;
    if (emblem.night) {
        // Night cards keep the deck's lines but lie under a dark sky.
        QLinearGradient sky(pic.topLeft(), pic.bottomLeft());
        sky.setColorAt(0, c.dark);
        sky.setColorAt(1, c.dark.lighter(180));
        p.fillRect(pic, sky);
        // Dark lines would vanish in the sky, so they become a deeper shade of it; a line of
        // lightness 128 or more is kept.
        if (c.line.lightness() < 128)
            palette.line = c.dark.darker(200);
    }
    // The smaller ratio keeps the emblem's proportions; the translate centres the scaled board,
    // leaving margins along the longer side.
    const qreal scale = qMin(pic.width() / kBoardWidth, pic.height() / kBoardHeight);
    p.save();
    p.setClipRect(pic);
    p.translate(pic.center().x() - kBoardWidth * scale / 2,
                pic.center().y() - kBoardHeight * scale / 2);
    p.scale(scale, scale);
    emblem.draw(Ink(p, palette));
    p.restore();
}

} // namespace cardart
