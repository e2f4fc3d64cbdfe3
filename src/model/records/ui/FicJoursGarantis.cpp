/*
 * Fills the combo boxes that show the working limits of the selected teachers and classes, and
 * writes the chosen entries back to the records. SelectionLimitesDuGenre turns the selected rows
 * into distinct resources plus a flag for several rows. That flag puts an as-it-is entry at the
 * head of each list, so filling and writing must use the same flag or values shift by one. A list
 * must be filled before an entry is selected, because the index is capped by the item count. The
 * writers end in ReevaluerRessourcesModifiees, which calls the placement hook, refreshes the
 * displays and marks the base modified.
 */
#include "model/records/ui/FicJoursGarantis.h"

#include "controls/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Semaines.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "placement/CrochetsPlacement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/WinAffichage.h"

#include <algorithm>

namespace fic_jours_garantis {

QString Cle(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

bool Gere(uint8_t genre) { return genre == GenreRessource::Professeur || genre == GenreRessource::Classe; }

// [as-it-is], none, then 1 to `dernier` time steps as durations.
void RemplirMaxima(TQxbsSkinComboBox* combo, uint32_t dernier, bool plusieurs)
{
    // Clearing a combo and adding its first item both change the current index, which would
    // otherwise signal a choice the user never made.
    combo->blockSignals(true);
    combo->clear();
    if (plusieurs)
        combo->addItem(Cle("FicMaxHrTelQuel"));
    // This entry stands for the value 0; each later entry's distance from it is its number of time
    // steps, which lets ValeurEcrite work from the index alone.
    combo->addItem(Cle("FicMaxHrSans"));
    for (uint32_t pas = 1; pas <= dernier; ++pas)
        combo->addItem(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(double(pas))));
    combo->blockSignals(false);
}

// The item of a common value: the value itself, after the as-it-is entry with several, capped at the last.
int32_t IndiceDirect(const TQxbsSkinComboBox* combo, uint32_t valeur, bool plusieurs)
{
    // The sum is made in 64 bits so that a very large stored value cannot wrap before the cap.
    // With several resources, value 3 gives index 4; in an empty combo the result is -1.
    return int32_t(std::min<int64_t>(int64_t(valeur) + (plusieurs ? 1 : 0), combo->count() - 1));
}

// Selects without signalling. A negative index falls back to the first entry, or to no entry in an
// empty combo. Signals are switched on again whatever their state before, so a block set by the
// caller ends here.
void Selectionner(TQxbsSkinComboBox* combo, int32_t indice)
{
    combo->blockSignals(true);
    combo->setCurrentIndex(indice < 0 ? (combo->count() > 0 ? 0 : -1) : indice);
    combo->blockSignals(false);
}

// The value an entry writes, or false for the as-it-is entry (and for no entry).
bool ValeurEcrite(const TQxbsSkinComboBox* combo, bool plusieurs, uint32_t& valeur)
{
    const int32_t i = combo->currentIndex();
    if (i < 0 || (plusieurs && i == 0))
        return false;
    // Inverse of IndiceDirect: with several resources, index 1 is the value 0 and index 4 the
    // value 3; with one resource, the index is the value.
    valeur = uint32_t(i - (plusieurs ? 1 : 0));
    return true;
}

// Decides whether the combos are enabled; an empty selection gives false.
bool ContientProfOuClasse(const TSelectionLimites& selection)
{
    return std::any_of(selection.Ressources.begin(), selection.Ressources.end(),
                       [](const auto& r) { return Gere(r.first); });
}

} // namespace fic_jours_garantis
namespace fjg = fic_jours_garantis;

// Copies the limits of one teacher or class into `l`. It returns false, with `l` untouched, for a
// zero resource, another genre, a missing table or a record that cannot be read.
bool LireLimitesTravail(uint8_t genre, uint32_t ressource, TLimitesTravail& l)
{
    if (ressource == 0)
        return false;
    if (genre == GenreRessource::Professeur) {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        if (p == nullptr)
            return false;
        XiPositionGuard garde(p);
        if (!XiLireArticle(p, ressource))
            return false;
        l.MaxJour = p->MaxHeuresParJour;
        l.MaxMatin = p->MaxHeuresMatin;
        l.MaxApresMidi = p->MaxHeuresApresMidi;
        l.JoursEcourtes = {p->NombreMatinsEcourtes, p->HeureMatinsEcourtes, p->NombreApresMidisEcourtes,
                           p->HeureApresMidisEcourtes};
        l.MaxMatins = p->MaxMatinsTravailles;
        l.MaxApresMidis = p->MaxApresMidisTravailles;
        l.JoursLibres = p->JoursLibresGarantis;
        l.DemiJoursLibres = p->DemiJoursLibresGarantis;
        l.UneDemiJournee = p->TravailEnDemiJournee != 0;
        return true;
    }
    // A class fills neither JoursLibres nor DemiJoursLibres, so these keep whatever the caller's
    // structure held.
    if (genre == GenreRessource::Classe) {
        auto* c = cadre::Article<TClasse>(TableClasse);
        if (c == nullptr)
            return false;
        XiPositionGuard garde(c);
        if (!XiLireArticle(c, ressource))
            return false;
        l.MaxJour = c->MaxHeuresParJour;
        l.MaxMatin = c->MaxHeuresMatin;
        l.MaxApresMidi = c->MaxHeuresApresMidi;
        l.JoursEcourtes = {c->NombreJoursEcourtesMatin, c->PasJoursEcourtesMatin, c->NombreJoursEcourtesApresMidi,
                           c->PasJoursEcourtesApresMidi};
        l.MaxMatins = c->MaxMatinsTravailles;
        l.MaxApresMidis = c->MaxApresMidisTravailles;
        l.UneDemiJournee = c->TravailEnDemiJournee != 0;
        return true;
    }
    return false;
}

// The morning ends halfway through the midday break, rounded down and never beyond the day. With
// the break starting at place 8 and the afternoon at 11, the morning has 9 places.
uint32_t PlacesDuMatin()
{
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    return std::min((infos.MiJournee.DebutMiJournee + infos.MiJournee.DebutApresMidi) / 2, parJour);
}

// The rest of the day. The subtraction cannot go below zero, since PlacesDuMatin is capped by the
// same count: a day of 20 places with 9 in the morning leaves 11.
uint32_t PlacesDeLApresMidi() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 0)) - PlacesDuMatin(); }

void RemplirMaxHeuresJournee(TQxbsSkinComboBox* jour, const TSelectionLimites& selection)
{
    fjg::RemplirMaxima(jour, uint32_t(std::max(InfosBase().NombrePlacesParJour, 0)), selection.Plusieurs);
    fjg::Selectionner(jour, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxJour; },
                                           [&](uint32_t v) { return fjg::IndiceDirect(jour, v, selection.Plusieurs); }));
    jour->setEnabled(fjg::ContientProfOuClasse(selection));
}

// Refills the two half-day lists so that neither offers more than the chosen daily maximum. With
// no maximum, or on the as-it-is entry, only the length of the half-day limits them.
void AdapterMaxHeuresDemiJournees(TQxbsSkinComboBox* jour, TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                                  const TSelectionLimites& selection)
{
    uint32_t boneMatin = PlacesDuMatin(), borneApresMidi = PlacesDeLApresMidi(), maximum = 0;
    if (fjg::ValeurEcrite(jour, selection.Plusieurs, maximum) && maximum > 0) {
        boneMatin = std::min(boneMatin, maximum);
        borneApresMidi = std::min(borneApresMidi, maximum);
    }
    for (auto [combo, borne] : {std::pair{matin, boneMatin}, std::pair{apresMidi, borneApresMidi}}) {
        // The index is read before the refill clears it, then brought into the new list: for one
        // resource, entry 7 under a new maximum of 5 becomes entry 5, the last.
        const int32_t avant = combo->currentIndex();
        fjg::RemplirMaxima(combo, borne, selection.Plusieurs);
        fjg::Selectionner(combo, std::min(std::max(avant, 0), combo->count() - 1));
    }
}

// Shows the common stored values. The lists must already have been filled by
// AdapterMaxHeuresDemiJournees, as their length caps the index.
void SelectionnerMaxHeuresDemiJournees(TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                                       const TSelectionLimites& selection)
{
    const auto indice = [&](TQxbsSkinComboBox* combo) {
        // The combo is captured by copy because the returned lambda outlives the parameter of the
        // outer one.
        return [&selection, combo](uint32_t v) { return fjg::IndiceDirect(combo, v, selection.Plusieurs); };
    };
    fjg::Selectionner(matin, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxMatin; }, indice(matin)));
    fjg::Selectionner(apresMidi, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxApresMidi; },
                                                indice(apresMidi)));
    const bool actifs = fjg::ContientProfOuClasse(selection);
    matin->setEnabled(actifs);
    apresMidi->setEnabled(actifs);
}

// Reads the three entries once, then writes them to each teacher and class. An entry left as-it-is
// writes nothing, so that limit stays different from one resource to the next.
void AppliquerMaxHeures(TQxbsSkinComboBox* jour, TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                        const TSelectionLimites& selection)
{
    uint32_t vJour = 0, vMatin = 0, vApresMidi = 0;
    const bool eJour = fjg::ValeurEcrite(jour, selection.Plusieurs, vJour);
    const bool eMatin = fjg::ValeurEcrite(matin, selection.Plusieurs, vMatin);
    const bool eApresMidi = fjg::ValeurEcrite(apresMidi, selection.Plusieurs, vApresMidi);
    std::vector<std::pair<uint8_t, uint32_t>> ecrites;
    for (const auto& [genre, r] : selection.Ressources) {
        if (!fjg::Gere(genre))
            continue;
        const bool prof = genre == GenreRessource::Professeur;
        // A setter that refuses (the placeholder, a record that cannot be rewritten) leaves the resource.
        if (eJour)
            prof ? ModifierMaxHeuresParJourProfesseur(r, vJour) : ModifierMaxHeuresParJourClasse(r, vJour);
        if (eMatin)
            prof ? ModifierMaxHeuresMatinProfesseur(r, vMatin) : ModifierMaxHeuresMatinClasse(r, vMatin);
        if (eApresMidi)
            prof ? ModifierMaxHeuresApresMidiProfesseur(r, vApresMidi) : ModifierMaxHeuresApresMidiClasse(r, vApresMidi);
        if (eJour || eMatin || eApresMidi)
            ecrites.emplace_back(genre, r);
    }
    // Called once after the loop, so that the hook gets whole lists and the displays are refreshed
    // a single time.
    ReevaluerRessourcesModifiees(ecrites);
}

// The combos go in pairs: 0 and 2 hold the numbers of shortened mornings and afternoons, 1 and 3
// the matching hours. An hour can be chosen only when its number combo is enabled and past its
// first entry.
void ActiverHeuresEcourtees(const std::array<TQxbsSkinComboBox*, 4>& combos)
{
    for (size_t i : {size_t(0), size_t(2)})
        combos[i + 1]->setEnabled(combos[i]->isEnabled() && combos[i]->currentIndex() > 0);
}

// Fills the four combos, then selects in each the value shared by the resources, or the as-it-is
// entry where they differ.
void RemplirJoursEcourtes(const std::array<TQxbsSkinComboBox*, 4>& combos, const TSelectionLimites& selection)
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t jours = std::max(infos.NombreJours, 1), parJour = std::max(infos.NombrePlacesParJour, 0);
    const bool plusieurs = selection.Plusieurs;
    for (TQxbsSkinComboBox* combo : combos) {
        combo->blockSignals(true);
        combo->clear();
        if (plusieurs)
            combo->addItem(fjg::Cle("FicJoursGarantisTelQuel"));
    }
    // The number stops one short of the days in the week: 5 days offer 0 to 4.
    for (int32_t n = 0; n <= jours - 1; ++n) {
        combos[0]->addItem(QString::number(n));
        combos[2]->addItem(QString::number(n));
    }
    for (int32_t j = 0; j < parJour; ++j) {
        combos[1]->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, j)));
        // Afternoon hours run backwards from the end of the day, so the stored value counts places
        // from that end: in a day of 20 places, value 3 shows the time of place 17.
        combos[3]->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, parJour - j)));
    }
    for (TQxbsSkinComboBox* combo : combos)
        combo->blockSignals(false);
    // The reading stops once the four components differ.
    std::array<bool, 4> differe{}, lu{};
    std::array<uint32_t, 4> communes{};
    for (const auto& [genre, r] : selection.Ressources) {
        if (std::all_of(differe.begin(), differe.end(), [](bool d) { return d; }))
            break;
        TLimitesTravail l;
        if (!LireLimitesTravail(genre, r, l))
            continue;
        // The first record read sets the reference for each component, and later ones are compared
        // with it; an unreadable resource counts for nothing.
        for (size_t k = 0; k < 4; ++k) {
            if (!lu[k])
                communes[k] = l.JoursEcourtes[k];
            else if (communes[k] != l.JoursEcourtes[k])
                differe[k] = true;
            lu[k] = true;
        }
    }
    const bool actifs = fjg::ContientProfOuClasse(selection);
    for (size_t k = 0; k < 4; ++k) {
        const int32_t indice = !lu[k] ? 0 : differe[k] && plusieurs ? 0 : fjg::IndiceDirect(combos[k], communes[k], plusieurs);
        fjg::Selectionner(combos[k], indice);
        combos[k]->setEnabled(actifs);
    }
    // Must come last: it reads the selected numbers and enabled states set above, and replaces the
    // state the loop gave the hour combos.
    ActiverHeuresEcourtees(combos);
}

// Writes the combo numbered `lequel`, or all four when it is negative. Numbers and hours follow
// the order of the array.
void AppliquerJoursEcourtes(const std::array<TQxbsSkinComboBox*, 4>& combos, const TSelectionLimites& selection,
                            int32_t lequel)
{
    std::vector<std::pair<uint8_t, uint32_t>> ecrites;
    {
        // The guard covers the writes only; the inner block ends it before the re-evaluation
        // below.
        ToutesLesTablesGuard positions;
        for (const auto& [genre, r] : selection.Ressources) {
            if (!fjg::Gere(genre))
                continue;
            const bool prof = genre == GenreRessource::Professeur;
            bool ecrit = false;
            for (int32_t k = 0; k < 4; ++k) {
                uint32_t v = 0;
                if ((lequel >= 0 && k != lequel) || !fjg::ValeurEcrite(combos[size_t(k)], selection.Plusieurs, v))
                    continue;
                ecrit = true;
                switch (k) {
                case 0: prof ? ModifierNombreMatinsEcourtesProfesseur(r, v) : ModifierNombreJoursEcourtesMatinClasse(r, v); break;
                case 1: prof ? ModifierHeureMatinsEcourtesProfesseur(r, v) : ModifierPasJoursEcourtesMatinClasse(r, v); break;
                case 2:
                    prof ? ModifierNombreApresMidisEcourtesProfesseur(r, v) : ModifierNombreJoursEcourtesApresMidiClasse(r, v);
                    break;
                default:
                    prof ? ModifierHeureApresMidisEcourtesProfesseur(r, v) : ModifierPasJoursEcourtesApresMidiClasse(r, v);
                    break;
                }
            }
            if (ecrit)
                ecrites.emplace_back(genre, r);
        }
    }
    ActiverHeuresEcourtees(combos);
    ReevaluerRessourcesModifiees(ecrites);
}

// Regroups the pairs by genre and calls the placement hook once per genre present: teacher 4,
// class 2, teacher 9 give one call for teachers 4 and 9, then one for class 2. An empty list does
// nothing, so the base is not marked modified.
void ReevaluerRessourcesModifiees(const std::vector<std::pair<uint8_t, uint32_t>>& ressources)
{
    if (ressources.empty())
        return;
    if (const auto& maj = CrochetsDuPlacement().MajAssouplissementRessources; maj)
        for (uint8_t genre : {GenreRessource::Professeur, GenreRessource::Groupe, GenreRessource::Classe,
                              GenreRessource::Partie, GenreRessource::Salle}) {
            std::vector<uint32_t> duGenre;
            for (const auto& [g, r] : ressources)
                if (g == genre)
                    duGenre.push_back(r);
            if (!duGenre.empty())
                maj(genre, duGenre, TypeDomaineHebdomadaire::Toutes());
        }
    // Runs even when no hook is installed, since the records have already been written.
    ActualiserAffichages(false, false, false, 0);
    MarquerBaseModifiee();
}

// Collects the distinct teachers and classes behind the selected rows, skipping rows that lead to
// another genre or to no resource.
TSelectionLimites SelectionLimitesDuGenre(uint8_t genreAffichage)
{
    TSelectionLimites selection;
    TypeInfosListe& infos = InfosGenre(genreAffichage);
    // Counts rows, not resources: two rows of the same teacher give one resource but still set the
    // flag, and so the as-it-is entry.
    selection.Plusieurs = infos.Selection.Nombre >= 2;
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t r1 = 0, r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        if (infos.Affichage != nullptr && infos.Affichage->LocaliserElement(infos.Selection.Elements[i], r1, g1, r2, g2) &&
            fjg::Gere(g1) && r1 != 0 &&
            std::find(selection.Ressources.begin(), selection.Ressources.end(), std::pair{g1, r1}) ==
                selection.Ressources.end())
            selection.Ressources.emplace_back(g1, r1);
    }
    return selection;
}
