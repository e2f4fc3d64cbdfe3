/*
 * Keeps the start and end hours of the day's slots, both as text and as a fraction of a day. Hours
 * arrive from a file block through LireHorairesGrille, or are generated and shifted by
 * ModifierHeureCreneau. After a load, the text is the reference: RecalculerHoraires derives each
 * value from it. The tables belong to the current base and are indexed up to its places per day,
 * so that number must be settled before they are filled.
 */
#include "model/calendar/HorairesCreneaux.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"

#include "datafile/Conversion.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/FormatSettings.h"
#include "model/calendar/TablesCalendrier.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <vector>

namespace {

// Last slot index, not a count: loops include it. A negative setting gives 0, so slot 0 is still
// visited.
int32_t DernierCreneau()
{
    return std::max(0, InfosBase().NombrePlacesParJour);
}

// A period of zero or less accepts index 0 alone and avoids dividing by zero.
bool Multiple(int32_t i, int32_t p)
{
    return p > 0 ? i % p == 0 : i == 0;
}

int32_t Reste(int32_t i, int32_t p)
{
    return p > 0 ? i % p : i;
}

void FixerDrapeaux(int32_t genre, int32_t place, bool valeur)
{
    FixerIndicateurHoraire(genre, place, IndicateurVisibleGrille, -1, valeur);
    FixerIndicateurHoraire(genre, place, IndicateurVisibleImpression, -1, valeur);
}

void Deplacer(int32_t genre, int32_t place, double ecart)
{
    FixerValeurHoraire(genre, place, -1, ValeurHoraire(genre, place) + ecart);
}

// The result is a view into the caller's text and must not outlive it.
std::string_view SansBlancs(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// One stored entry read from the block, before it is written to the tables.
struct EntreeLue {
    std::string Texte;
    double Valeur = 0;
    uint8_t Drapeaux[2] = {};
};

} // namespace

std::string SeparateurHeureCreneaux()
{
    return LettreHeure();
}

std::string TexteDeHeure(double heure)
{
    return FormaterHoraire(heure);
}

std::string TexteAvecSeparateur(std::string_view texte)
{
    std::string resultat(texte);
    // Exactly one byte is replaced, at index 2: with the separator "h", "08:30" becomes "08h30".
    // Shorter texts come back as they are.
    if (resultat.size() >= 3)
        resultat.replace(2, 1, SeparateurHeureCreneaux());
    return resultat;
}

void DecouperTexteHoraire(std::string_view texte, int32_t& heures, int32_t& minutes, int32_t minutesParDefaut,
                          int32_t heuresParDefaut)
{
    // Texts of either separator are read: the hour letter or the settings' time separator.
    const std::string separateur = SeparateurHeureCreneaux();
    // An empty separator is skipped because find would match it at position 0 and leave no hours
    // before it.
    size_t position = separateur.empty() ? std::string_view::npos : texte.find(separateur);
    size_t longueur = separateur.size();
    if (position == std::string_view::npos) {
        position = texte.find(FormatSettings().TimeSeparator);
        longueur = 1;
    }
    std::string_view partieHeures = texte, partieMinutes = "0";
    if (position != std::string_view::npos) {
        partieHeures = texte.substr(0, position);
        partieMinutes = texte.substr(position + longueur);
        if (partieMinutes.empty())
            partieMinutes = "0";
    }
    int32_t h = 0, m = 0;
    // Both parts must be numbers before either output is written, so a read hour is never paired
    // with a default minute. "8h30" gives 8 and 30, "8h" gives 8 and 0.
    if (TryStrToInt(SansBlancs(partieHeures), h) && TryStrToInt(SansBlancs(partieMinutes), m)) {
        heures = h;
        minutes = m;
    } else {
        heures = heuresParDefaut;
        minutes = minutesParDefaut;
    }
}

double ValeurDeTexteHoraire(std::string_view texte)
{
    if (texte.empty())
        return 0;
    int32_t h = 0, m = 0;
    DecouperTexteHoraire(texte, h, m, 0, 0);
    double valeur = 0;
    // 0 is also the value of midnight, so a caller can't tell "00h00" from an unreadable text.
    return TryEncodeTime(h, m, 0, 0, valeur) ? valeur : 0;
}

TypeDecoupageGrille DecoupageGrille()
{
    const TypeInfosBase& infos = InfosBase();
    TypeDecoupageGrille d;
    d.DureeCreneau = infos.DureePlace;
    d.Periode = infos.NombrePlacesParHeure;
    d.PlaceCoupure = int32_t(infos.MiJournee.DebutApresMidi);
    d.Coupure = infos.HeuresPleines;
    return d;
}

void ModifierHeureCreneau(int32_t place, int32_t genre, bool decaler, double heure, bool explicite)
{
    ModifierHeureCreneau(place, genre, decaler, heure, explicite, DecoupageGrille());
}

void ModifierHeureCreneau(int32_t a, int32_t genre, bool decaler, double x, bool explicite,
                          const TypeDecoupageGrille& d)
{
    const int32_t n = DernierCreneau();
    if (a < 0 || a > n)
        return;
    if (explicite) {
        // An hour of 0 is stored alone even with decaler: taken as a shift, it would drag every
        // later slot back by the whole old hour.
        if (x == 0 || !decaler) {
            FixerValeurHoraire(genre, a, -1, x);
            return;
        }
        // Taken before the loop, which overwrites the hour it is measured from.
        const double ecart = x - ValeurHoraire(genre, a);
        if (ecart == 0)
            return;
        // The end of slot a moves in both cases. Changing its start from 10h00 to 10h15 keeps the
        // slot's length, while changing its end lengthens or shortens it.
        for (int32_t i = a; i <= n; ++i) {
            // The start of slot a moves only when it is the start that was changed.
            if (i > a || genre == GenreHoraireDebut)
                Deplacer(GenreHoraireDebut, i, ecart);
            Deplacer(GenreHoraireFin, i, ecart);
        }
        return;
    }
    const int32_t p = d.Periode, s = d.PlaceCoupure;
    // The afternoon needs its own phase only when the cut is off the period: with a period of 2, a
    // cut at 9 leaves 1 and counts, a cut at 8 leaves 0 and doesn't.
    const bool phaseApresMidi = d.Coupure && Reste(s, p) != 0;
    for (int32_t i = a; i <= n; ++i) {
        const int32_t k = i - a;
        // Each hour is computed from x, not from the previous slot, so rounding doesn't build up
        // and a slot's end matches the next start. From 8h00 with half-hour slots, slot 3 runs
        // from 9h30 to 10h00. Genre and decaler play no part here.
        FixerValeurHoraire(GenreHoraireDebut, i, -1, x + k * d.DureeCreneau);
        FixerValeurHoraire(GenreHoraireFin, i, -1, x + (k + 1) * d.DureeCreneau);
        if (phaseApresMidi && i >= s) {
            // With a period of 2 and a cut at 9, the starts of slots 9, 11 and 13 are shown, and
            // the ends of slots 10 and 12.
            FixerDrapeaux(GenreHoraireDebut, i, Reste(i, p) == Reste(s, p));
            FixerDrapeaux(GenreHoraireFin, i, Reste(i + 1, p) == Reste(s, p));
            // The morning phase leaves the end of the slot before the cut unprinted, so it is
            // turned on here. That slot is touched even when regeneration starts at the cut
            // itself.
            if (i == s && i > 0)
                FixerIndicateurHoraire(GenreHoraireFin, i - 1, IndicateurVisibleImpression, -1, true);
        } else {
            FixerDrapeaux(GenreHoraireDebut, i, Multiple(i, p));
            FixerDrapeaux(GenreHoraireFin, i, Multiple(i + 1, p));
        }
    }
}

bool LireHorairesGrille(octets::ByteReader& flux, const TypeVersion& version, bool remplacer)
{
    const int32_t n = DernierCreneau();
    const bool ancien = VersionAnterieureA(version, 8, 0, 0, 0, 3);
    const size_t taille = ancien ? TailleEntreeHoraireAncienne : TailleEntreeHoraireCreneau;
    const size_t nombre = size_t(n) + 1;
    // Tested before anything is read or written. Ten slots need 20 entries: 480 bytes in the
    // current layout, 160 in the older one.
    if (!flux.Fits(2 * nombre * taille))
        return false;
    std::vector<EntreeLue> lues(2 * nombre);
    // The whole block is read even when the tables are kept, which leaves the stream just past it.
    for (EntreeLue& e : lues) {
        uint8_t o[TailleEntreeHoraireCreneau];
        flux.Bytes(o, taille);
        e.Texte = calendrier::LireCourte(o, 5);
        if (ancien) {
            e.Drapeaux[0] = o[7];
        } else {
            e.Valeur = octets::GetDouble(&o[8]);
            e.Drapeaux[0] = o[16];
            e.Drapeaux[1] = o[17];
        }
    }
    if (NumeroBase(-1) == 0 || remplacer) {
        TypeInfosBase& infos = InfosBase();
        if (!infos.HorairesDebut || !infos.HorairesFin || infos.HorairesDebut->size() != nombre ||
            infos.HorairesFin->size() != nombre)
            AllouerHoraires(-1);
        const int32_t p = infos.NombrePlacesParHeure;
        for (int32_t genre : {GenreHoraireDebut, GenreHoraireFin}) {
            for (int32_t i = 0; i <= n; ++i) {
                // Starts come first, then ends, so this relies on the genres being 0 and 1: with
                // ten slots, the end of slot 3 is entry 13.
                const EntreeLue& e = lues[size_t(genre) * nombre + size_t(i)];
                TableauHoraires& table = *(genre == GenreHoraireDebut ? infos.HorairesDebut : infos.HorairesFin);
                TypeHoraire& h = table[size_t(i)];
                h.Texte = e.Texte;
                if (ancien) {
                    // Older entries carry one flag; the print flag marks the hours.
                    h.VisibleGrille = genre == GenreHoraireDebut && e.Drapeaux[0] != 0;
                    h.VisibleImpression = Multiple(genre == GenreHoraireDebut ? i : i + 1, p);
                } else {
                    h.Valeur = e.Valeur;
                    h.VisibleGrille = e.Drapeaux[0] != 0;
                    h.VisibleImpression = e.Drapeaux[1] != 0;
                }
            }
        }
    }
    // Runs for kept tables too, and replaces the values just read from the block by those of their
    // texts.
    RecalculerHoraires();
    return true;
}

void CompleterTextesHoraires()
{
    for (int32_t genre : {GenreHoraireDebut, GenreHoraireFin})
        for (int32_t i = 0; i <= DernierCreneau(); ++i) {
            std::string texte = TexteHoraire(genre, i);
            // Only the first character is looked at: " 8h00" becomes "08h00".
            if (!texte.empty() && texte[0] == ' ') {
                texte[0] = '0';
                FixerTexteHoraire(genre, i, texte);
            }
        }
}

// Bases up to 10.0.3.1 wrote " 8h00": their texts are completed when they are converted.
void InscrireConversionTextesHoraires()
{
    VOK_UNITE_INSCRITE();
    // A new base's grid hours from 8 o'clock, place after place, the whole hours shown: its grids read their
    // hours at once (the hours page changes them).
    InscrireDefautNouvelleBase([] {
        if (HorairesDefinis())
            ModifierHeureCreneau(0, GenreHoraireDebut, false, 8.0 / 24, false);
    });
    InscrireEtapeConversion(EtapeConversion::TextesHorairesCreneaux,
                            [](const TContexteConversion&) { CompleterTextesHoraires(); });
}

void RecalculerHoraires()
{
    // Without hour tables there is nothing to recompute. A text that can't be read as an hour gets
    // the value 0.
    if (!HorairesDefinis())
        return;
    for (int32_t genre : {GenreHoraireDebut, GenreHoraireFin})
        for (int32_t i = 0; i <= DernierCreneau(); ++i)
            FixerValeurHoraire(genre, i, -1, ValeurDeTexteHoraire(TexteHoraire(genre, i)));
}
