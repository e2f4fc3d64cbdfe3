#pragma once

#include "printing/plannings/BlocsOptions.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <string>

class TStream;

// The small routines the planning print dialogs share to fill and read their controls, and the oldest of the
// planning option blocks, which no dialog edits any more but the preferences still carry (3580 bytes, the
// first planning block of the preferences).

constexpr size_t NombreJeuxParametresPlanning = 4;
constexpr size_t TailleParametresPlanning = 3580;

struct TParametresPlanning {
    template <class T>
    using ParJeu = std::array<T, NombreJeuxParametresPlanning>;

    // Fields by offset; only set 0 is read, and only where the accessors below say.
    std::array<ParJeu<uint8_t>, 37> Octets{};           // at 0, every 4
    std::array<ParJeu<int32_t>, 16> Entiers{};          // at 148, every 16
    ParJeu<std::string> Titre, PiedDePage, NomPolice;   // at 404, 1428, 2452
    std::array<ParJeu<uint8_t>, 26> OctetsSuite{};      // at 3476, every 4

    bool operator==(const TParametresPlanning&) const = default;

    template <class V>
    static constexpr void VisiterChamps(V&& v)
    {
        using P = TParametresPlanning;
        v("Octets", &P::Octets, 0);
        v("Entiers", &P::Entiers, 148);
        v("Titre", &P::Titre, 404);
        v("PiedDePage", &P::PiedDePage, 1428);
        v("NomPolice", &P::NomPolice, 2452);
        v("OctetsSuite", &P::OctetsSuite, 3476);
    }

    // The byte field at `offset` (0 to 144, or 3476 to 3576, a multiple of 4) of set `jeu`.
    uint8_t& Octet(size_t offset, size_t jeu = 0);
    uint8_t Octet(size_t offset, size_t jeu = 0) const;
    // The integer field at `offset` (148 to 388, every 16).
    int32_t& Entier(size_t offset, size_t jeu = 0);
};
static_assert(blocs_options::TableCorrecte<TParametresPlanning, TailleParametresPlanning>());

TParametresPlanning& ParametresPlanning();

std::array<uint8_t, TailleParametresPlanning> ParametresPlanningVersOctets(const TParametresPlanning& parametres);
TParametresPlanning ParametresPlanningDepuisOctets(const std::array<uint8_t, TailleParametresPlanning>& octets);
// Zeros; unless `zeroSeulement`, the defaults of the four sets, days and slots from the current base.
void ReinitialiserParametresPlanning(bool zeroSeulement);
// The defaults every record of this layout shares (the engine's own sets one byte more), over zeros.
void DefautsParametresReduits(TParametresPlanning& parametres);
// Without a stream, true at once; a block of another length is refused and the block stays as it was.
bool LireParametresPlanning(TStream* flux);
bool EcrireParametresPlanning(TStream* flux);

// A length typed in centimetres, in millimetres: "1,5" and "1.5" give 15, "2" gives 20; two decimals are
// hundredths of a centimetre, rounded ("1,25" gives 13). What is not a digit ends a number.
int32_t TexteCmEnMm(const QString& texte);
// The blanks a masked edit leaves in its empty positions made zeros.
QString BlancsEnZeros(const QString& texte);
// The start (or end) time texts of the slots of the current base's day, in slot order.
QStringList TextesHoraires(bool debuts);
// The position of `texte` in the list, else `defaut`.
int IndiceDuTexte(const QStringList& liste, const QString& texte, int defaut);

// On a list control (addItem, count, itemText, setCurrentIndex).
template <class Liste>
void RemplirHoraires(Liste& liste, bool debuts)
{
    for (const QString& t : TextesHoraires(debuts))
        liste.addItem(t);
}
template <class Liste>
void SelectionnerTexte(Liste& liste, const QString& texte, int defaut)
{
    QStringList textes;
    for (int i = 0; i < liste.count(); ++i)
        textes << liste.itemText(i);
    liste.setCurrentIndex(IndiceDuTexte(textes, texte, defaut));
}
