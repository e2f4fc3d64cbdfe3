/*
 * Keeps the planning option record, moves it between memory and its fixed-length byte form, and
 * converts the texts of the print dialogs. Octet and Entier turn an offset of the stored layout
 * into array positions, so callers can name fields by offset. Reading and writing go through the
 * octet conversions on the single record of ParametresPlanning(). The defaults and the slot texts
 * depend on InfosBase(), which must describe the current base first.
 */
#include "printing/plannings/FicPParm.h"

#include "framework/files/QxStream.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <cassert>

namespace fic_pparm {

constexpr size_t DebutOctetsSuite = 3476;
constexpr size_t DebutEntiers = 148;

} // namespace fic_pparm

uint8_t& TParametresPlanning::Octet(size_t offset, size_t jeu)
{
    using namespace fic_pparm;
    assert(offset % 4 == 0 && jeu < NombreJeuxParametresPlanning);
    // Offset 3492 lands in OctetsSuite at (3492 - 3476) / 4 = 4, offset 104 in Octets at 26. An
    // offset between the two ranges, such as 148, gives 37 and makes `at` throw.
    if (offset >= DebutOctetsSuite)
        return OctetsSuite.at((offset - DebutOctetsSuite) / 4).at(jeu);
    return Octets.at(offset / 4).at(jeu);
}

uint8_t TParametresPlanning::Octet(size_t offset, size_t jeu) const
{
    // The cast is sound because the other overload only locates the element and writes nothing.
    return const_cast<TParametresPlanning*>(this)->Octet(offset, jeu);
}

int32_t& TParametresPlanning::Entier(size_t offset, size_t jeu)
{
    assert(offset >= fic_pparm::DebutEntiers && (offset - fic_pparm::DebutEntiers) % 16 == 0);
    // Offset 148 is index 0, 164 index 1 and 388 index 15, the last.
    return Entiers.at((offset - fic_pparm::DebutEntiers) / 16).at(jeu);
}

TParametresPlanning& ParametresPlanning()
{
    static TParametresPlanning parametres;
    return parametres;
}

std::array<uint8_t, TailleParametresPlanning> ParametresPlanningVersOctets(const TParametresPlanning& parametres)
{
    return blocs_options::VersOctets<TParametresPlanning, TailleParametresPlanning>(parametres);
}

TParametresPlanning ParametresPlanningDepuisOctets(const std::array<uint8_t, TailleParametresPlanning>& octets)
{
    return blocs_options::DepuisOctets<TParametresPlanning, TailleParametresPlanning>(octets);
}

void DefautsParametresReduits(TParametresPlanning& p)
{
    // Zeroes the whole record first, since only the fields that differ from zero are set below.
    p = TParametresPlanning{};
    const TypeInfosBase& infos = InfosBase();
    for (size_t jeu = 0; jeu < NombreJeuxParametresPlanning; ++jeu) {
        for (size_t offset : {4, 48, 52, 84, 100, 108, 112, 3492, 3540, 3544})
            p.Octet(offset, jeu) = 1;
        if (jeu == 2)
            p.Octet(3552, jeu) = 1;
        // Listed in index order, so position 7 (offset 260) holds the number of days and position
        // 9 (offset 292) the last slot, counted from 0.
        const int32_t entiers[16] = {0, 10, 10, 10, 10, 100, 1, infos.NombreJours, 0, infos.NombrePlacesParJour - 1,
                                     8, 1,  10, 1,  1,  0};
        for (size_t i = 0; i < 16; ++i)
            p.Entiers[i][jeu] = entiers[i];
        p.NomPolice[jeu] = "Arial";
    }
}

void ReinitialiserParametresPlanning(bool zeroSeulement)
{
    TParametresPlanning& p = ParametresPlanning();
    p = TParametresPlanning{};
    if (zeroSeulement)
        return;
    DefautsParametresReduits(p);
    // The engine's own record also sets this one.
    for (size_t jeu = 0; jeu < NombreJeuxParametresPlanning; ++jeu)
        p.Octet(104, jeu) = 1;
}

bool LireParametresPlanning(TStream* flux)
{
    if (!flux)
        return true;
    std::array<uint8_t, TailleParametresPlanning> octets{};
    // Reads into a local buffer, so a failure returns before the shared record is touched.
    if (!TQxStream::LireBloc(*flux, octets.data(), int32_t(octets.size())))
        return false;
    ParametresPlanning() = ParametresPlanningDepuisOctets(octets);
    return true;
}

bool EcrireParametresPlanning(TStream* flux)
{
    if (!flux)
        return true;
    const auto octets = ParametresPlanningVersOctets(ParametresPlanning());
    return TQxStream::EcrireBloc(*flux, octets.data(), int32_t(octets.size()));
}

int32_t TexteCmEnMm(const QString& texte)
{
    // The comma wins over the point wherever they stand: "1.2,5" reads 1 before the point, then 5
    // after the comma, and gives 15.
    int separateur = texte.indexOf(QLatin1Char(','));
    if (separateur < 0)
        separateur = texte.indexOf(QLatin1Char('.'));
    // The digits from `debut` up to the first other character; their count in `chiffres`.
    auto nombre = [&texte](int debut, int fin, int& chiffres) {
        int64_t n = 0;
        chiffres = 0;
        // The limit of 128 refuses digits of other scripts, for which subtracting '0' would give a
        // wrong value. Past the cap `n` stops growing while `chiffres` goes on counting.
        for (int i = debut; i < fin && texte[i].isDigit() && texte[i].unicode() < 128; ++i, ++chiffres)
            if (n < 100000000)
                n = n * 10 + (texte[i].unicode() - '0');
        return n;
    };
    int chiffres = 0;
    const int64_t cm = nombre(0, separateur < 0 ? int(texte.size()) : separateur, chiffres);
    int64_t mm = cm * 10;
    if (separateur >= 0) {
        // Decimals of a centimetre: the first is millimetres, the rest rounds them.
        const int64_t decimales = nombre(separateur + 1, int(texte.size()), chiffres);
        // Becomes ten to the power of `chiffres` - 1, the weight of the first decimal. For "1,25"
        // it is 10, and (25 + 5) / 10 = 3 is added to 10, giving 13.
        int64_t echelle = 1;
        for (int i = 1; i < chiffres && echelle < 100000000; ++i)
            echelle *= 10;
        // A separator with no digit after it adds nothing: "2," gives 20.
        if (chiffres > 0)
            mm += (decimales + echelle / 2) / echelle;
    }
    // Nine digits of centimetres times ten exceed 32 bits, so the result is capped.
    return int32_t(std::min<int64_t>(mm, INT32_MAX));
}

QString BlancsEnZeros(const QString& texte)
{
    QString resultat = texte;
    resultat.replace(QLatin1Char(' '), QLatin1Char('0'));
    return resultat;
}

QStringList TextesHoraires(bool debuts)
{
    QStringList textes;
    // A day without a slot lists nothing (the count is never taken as a wrapped 16-bit value).
    const int32_t creneaux = InfosBase().NombrePlacesParJour;
    for (int32_t place = 0; place < creneaux; ++place)
        textes << QString::fromStdString(TexteHoraire(debuts ? GenreHoraireDebut : GenreHoraireFin, place));
    return textes;
}

int IndiceDuTexte(const QStringList& liste, const QString& texte, int defaut)
{
    // The first of equal texts wins. `defaut` is returned as given, without a check against the
    // list's length.
    const int i = int(liste.indexOf(texte));
    return i >= 0 ? i : defaut;
}
