/*
 * Moves working-time limits between teacher or class records and a set of combos, for one resource
 * or for a selection treated together. SelectionLimitesDuGenre turns list rows into a selection,
 * LireLimitesTravail reads each record, and the Remplir functions fill the lists and show the
 * common value. Saving goes the other way: each combo index becomes a value or "leave as it is",
 * is passed to the setters, and the touched resources then go to ReevaluerRessourcesModifiees.
 * Lists must be filled before an index is selected, because indexes are capped by the item count.
 * TFicheJoursGarantis chains these steps around one selection taken when the window is built.
 */
#include "placement/ui/FicJoursGarantis.h"

#include "controls/buttons/QxGroupBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "controls/lists/WinAffichage.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>

namespace fic_jours_garantis {

// Teachers and classes are the two genres whose limits can be read and written here. Loops over a
// selection use this test to skip any other genre.
bool Gere(uint8_t genre) { return genre == GenreRessource::Professeur || genre == GenreRessource::Classe; }

// [as-it-is], none, then 1 to `dernier` time steps as durations.
void RemplirMaxima(TQxbsSkinComboBox* combo, uint32_t dernier, bool plusieurs)
{
    // Signals stay blocked during the rebuild, so a slot connected to currentIndexChanged never
    // runs on a half-filled list. In return, the caller must refresh by itself whatever depends on
    // this combo.
    combo->blockSignals(true);
    combo->clear();
    if (plusieurs)
        combo->addItem(TexteTraduit("FicMaxHrTelQuel"));
    combo->addItem(TexteTraduit("FicMaxHrSans"));
    // Item positions carry the values, so the order must match IndiceDirect and ValeurEcrite. With
    // `dernier` 3 and several resources, index 0 is as-it-is, 1 is none and 2 to 4 are 1 to 3
    // steps; with one resource, none is 0 and 1 to 3 are the steps.
    for (uint32_t pas = 1; pas <= dernier; ++pas)
        combo->addItem(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(double(pas))));
    combo->blockSignals(false);
}

// The item of a common value: the value itself, after the as-it-is entry with several, capped at the last.
int32_t IndiceDirect(const TQxbsSkinComboBox* combo, uint32_t valeur, bool plusieurs)
{
    // The sum is done in 64 bits so that a very large value cannot wrap to a small index when 1 is
    // added. Value 3 gives index 3 for one resource and 4 for several. An empty combo gives -1,
    // which Selectionner accepts.
    return int32_t(std::min<int64_t>(int64_t(valeur) + (plusieurs ? 1 : 0), combo->count() - 1));
}

// A negative index means that no value could be read: the first item is then selected, or nothing
// if the list is empty. Signals are blocked, so selecting the day maximum from code does not
// trigger the refit of the half-day lists.
void Selectionner(TQxbsSkinComboBox* combo, int32_t indice)
{
    combo->blockSignals(true);
    combo->setCurrentIndex(indice < 0 ? (combo->count() > 0 ? 0 : -1) : indice);
    combo->blockSignals(false);
}

// The value an entry writes, or false for the as-it-is entry (and for no entry).
bool ValeurEcrite(const TQxbsSkinComboBox* combo, bool plusieurs, uint32_t& valeur)
{
    // Exact inverse of IndiceDirect: with several resources index 4 gives 3, and index 1 gives 0,
    // which is "none". On false, `valeur` is left untouched and the caller must not write the
    // field.
    const int32_t i = combo->currentIndex();
    if (i < 0 || (plusieurs && i == 0))
        return false;
    valeur = uint32_t(i - (plusieurs ? 1 : 0));
    return true;
}

// Decides whether the controls are enabled; an empty selection gives false and greys them.
bool ContientProfOuClasse(const TSelectionLimites& selection)
{
    return std::any_of(selection.Ressources.begin(), selection.Ressources.end(),
                       [](const auto& r) { return Gere(r.first); });
}


// Stored value from which a worked half-day limit counts as "no maximum". Reading treats
// everything from 8 up alike, and saving the "none" entry writes exactly 8.
constexpr uint32_t SansMaximumDemiJournees = 8;

// [as-it-is], [none], then 0 to `dernier`.
void Nombres(TQxbsSkinComboBox* combo, bool telQuel, bool sans, int32_t dernier)
{
    // With both leading entries and `dernier` 4, the list holds seven items: as-it-is at 0, none
    // at 1, then 0 to 4 at indexes 2 to 6. The conversions in RemplirPlagesLibresGaranties and
    // EnregistrerPlagesLibresGaranties rely on this order.
    combo->blockSignals(true);
    combo->clear();
    if (telQuel)
        combo->addItem(TexteTraduit("FicJoursGarantisTelQuel"));
    if (sans)
        combo->addItem(TexteTraduit("FicMaxHrSans"));
    for (int32_t n = 0; n <= dernier; ++n)
        combo->addItem(QString::number(n));
    combo->blockSignals(false);
}

// The index kept within the items.
void SelectionnerBorne(TQxbsSkinComboBox* combo, int32_t indice)
{
    combo->blockSignals(true);
    // The -1 that IndiceValeurCommune returns when no record could be read becomes 0, the first
    // item. The inner max keeps the upper bound of the clamp from falling below the lower one on
    // an empty list.
    combo->setCurrentIndex(std::clamp(indice, 0, std::max(combo->count() - 1, 0)));
    combo->blockSignals(false);
}

} // namespace fic_jours_garantis
namespace fjg = fic_jours_garantis;

void RemplirPlagesLibresGaranties(TQxbsSkinComboBox* jours, TQxbsSkinComboBox* demiJours, TQxbsSkinComboBox* matins,
                                  TQxSkinCheckBox* uneDemiJournee, TQxbsSkinComboBox* apresMidis,
                                  const TSelectionLimites& selection)
{
    // At least one day is assumed, so every list holds at least the number 0. With 5 days, free
    // days run from 0 to 4 and free half-days from 0 to 9.
    const int32_t d = std::max(InfosBase().NombreJours, 1);
    const bool plusieurs = selection.Plusieurs;
    fjg::Nombres(jours, plusieurs, false, d - 1);
    fjg::Nombres(demiJours, plusieurs, false, 2 * d - 1);
    fjg::Nombres(matins, plusieurs, true, d - 1);
    fjg::Nombres(apresMidis, plusieurs, true, d - 1);
    const int32_t decalage = plusieurs ? 1 : 0;
    // The value is capped at 1000 while still unsigned, so that a huge one cannot turn negative in
    // the cast. SelectionnerBorne then brings the index down to the real last item.
    const auto direct = [decalage](uint32_t v) { return int32_t(std::min<uint32_t>(v, 1000)) + decalage; };
    // 8 or more: no maximum ("FicMaxHrSans", after the as-it-is entry with several).
    const auto travailles = [decalage](uint32_t v) {
        // The number 0 comes after "none", hence the extra 1. A limit of 3 is index 4 for one
        // resource and 5 for several; a limit of 8 is index 0 or 1, the "none" entry.
        return v >= fjg::SansMaximumDemiJournees ? decalage : int32_t(v) + 1 + decalage;
    };
    fjg::SelectionnerBorne(jours, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.JoursLibres; }, direct));
    fjg::SelectionnerBorne(demiJours,
                 IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.DemiJoursLibres; }, direct));
    fjg::SelectionnerBorne(matins, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxMatins; }, travailles));
    fjg::SelectionnerBorne(apresMidis,
                 IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxApresMidis; }, travailles));
    // 0 unchecked, 1 checked, 2 grey (the resources differ).
    const int32_t etat = IndiceValeurCommune(
        selection, [](const TLimitesTravail& l) { return uint32_t(l.UneDemiJournee); },
        [](uint32_t v) { return int32_t(v) + 1; });
    // By the conversion above, `etat` is 0 when several resources differ, 1 when the flag is off
    // for all, 2 when it is on for all and -1 when nothing was read. Grey is therefore allowed
    // only for differing values, and -1 shows as unchecked.
    uneDemiJournee->SetAllowGrayed(etat == 0);
    uneDemiJournee->FixerEtatSansNotification(etat == 0   ? TCheckBoxState::cbGrayed
                                              : etat == 2 ? TCheckBoxState::cbChecked
                                                          : TCheckBoxState::cbUnchecked);
    const bool actifs = fjg::ContientProfOuClasse(selection);
    for (QWidget* w : std::initializer_list<QWidget*>{jours, demiJours, matins, apresMidis, uneDemiJournee})
        w->setEnabled(actifs);
}

void EnregistrerPlagesLibresGaranties(TQxbsSkinComboBox* jours, TQxbsSkinComboBox* demiJours,
                                      TQxbsSkinComboBox* matins, TQxSkinCheckBox* uneDemiJournee,
                                      TQxbsSkinComboBox* apresMidis, const TSelectionLimites& selection)
{
    const bool plusieurs = selection.Plusieurs;
    // Free days and half-days: the index, after the as-it-is entry with several.
    const auto libres = [plusieurs](const TQxbsSkinComboBox* c, uint32_t& v) {
        // The as-it-is entry and an empty combo both return false, so the field is skipped for
        // every resource.
        const int32_t i = c->currentIndex();
        if (i < 0 || (plusieurs && i == 0))
            return false;
        v = uint32_t(i - (plusieurs ? 1 : 0));
        return true;
    };
    // Worked half-days: "FicMaxHrSans" (or no entry) is 8, no maximum.
    const auto travailles = [plusieurs](const TQxbsSkinComboBox* c, uint32_t& v) {
        // Inverse of the conversion used when filling. With several resources, index 5 gives 4
        // after the shift and so a limit of 3; index 1 gives 0 and so 8. Unlike `libres`, a combo
        // without a current item still returns true and yields 8, so this must not run on lists
        // that were never filled.
        const int32_t i = c->currentIndex() - (plusieurs ? 1 : 0);
        if (plusieurs && c->currentIndex() == 0)
            return false;
        v = i <= 0 ? fjg::SansMaximumDemiJournees : uint32_t(i - 1);
        return true;
    };
    // The controls are read once, before any write, so every resource receives the same values.
    uint32_t vJours = 0, vDemiJours = 0, vMatins = 0, vApresMidis = 0;
    const bool eJours = libres(jours, vJours), eDemiJours = libres(demiJours, vDemiJours);
    const bool eMatins = travailles(matins, vMatins), eApresMidis = travailles(apresMidis, vApresMidis);
    // Grey stands for "the resources differ" and leaves each one its own flag.
    const bool eFlag = uneDemiJournee->State() != TCheckBoxState::cbGrayed;
    const bool flag = uneDemiJournee->State() == TCheckBoxState::cbChecked;
    std::vector<std::pair<uint8_t, uint32_t>> ecrites;
    {
        // The inner braces end this guard before the re-evaluation below starts.
        ToutesLesTablesGuard positions;
        for (const auto& [genre, r] : selection.Ressources) {
            // Teachers take all five fields. Classes take only the worked half-days and the flag,
            // so a change to free days alone neither writes a class nor lists it for
            // re-evaluation.
            if (genre == GenreRessource::Professeur) {
                if (eJours)
                    ModifierJoursLibresGarantisProfesseur(r, vJours);
                if (eDemiJours)
                    ModifierDemiJoursLibresGarantisProfesseur(r, vDemiJours);
                if (eMatins)
                    ModifierMaxMatinsTravaillesProfesseur(r, vMatins);
                if (eApresMidis)
                    ModifierMaxApresMidisTravaillesProfesseur(r, vApresMidis);
                if (eFlag)
                    ModifierTravailEnDemiJourneeProfesseur(r, flag);
                // The list follows what the controls asked for, not what the setters returned, so
                // a resource is added once however many of its fields were written.
                if (eJours || eDemiJours || eMatins || eApresMidis || eFlag)
                    ecrites.emplace_back(genre, r);
            } else if (genre == GenreRessource::Classe) {
                if (eMatins)
                    ModifierMaxMatinsTravaillesClasse(r, vMatins);
                if (eApresMidis)
                    ModifierMaxApresMidisTravaillesClasse(r, vApresMidis);
                if (eFlag)
                    ModifierTravailEnDemiJourneeClasse(r, flag);
                if (eMatins || eApresMidis || eFlag)
                    ecrites.emplace_back(genre, r);
            }
        }
    }
    ReevaluerRessourcesModifiees(ecrites);
}


bool LireLimitesTravail(uint8_t genre, uint32_t ressource, TLimitesTravail& l)
{
    // Number 0 designates no resource. On every false return `l` keeps what the caller put in it,
    // so callers pass a fresh structure and skip the resource.
    if (ressource == 0)
        return false;
    if (genre == GenreRessource::Professeur) {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        if (p == nullptr)
            return false;
        // Taken before the read and held until the function returns, by which time the fields have
        // been copied into `l`.
        XiPositionGuard garde(p);
        if (!XiLireArticle(p, ressource))
            return false;
        l.MaxJour = p->MaxHeuresParJour;
        l.MaxMatin = p->MaxHeuresMatin;
        l.MaxApresMidi = p->MaxHeuresApresMidi;
        // The four components keep one order everywhere: morning count, morning hour, afternoon
        // count, afternoon hour. It matches the combos of RemplirJoursEcourtes and the switch of
        // AppliquerJoursEcourtes, so the three must change together.
        l.JoursEcourtes = {p->NombreMatinsEcourtes, p->HeureMatinsEcourtes, p->NombreApresMidisEcourtes,
                           p->HeureApresMidisEcourtes};
        l.MaxMatins = p->MaxMatinsTravailles;
        l.MaxApresMidis = p->MaxApresMidisTravailles;
        l.JoursLibres = p->JoursLibresGarantis;
        l.DemiJoursLibres = p->DemiJoursLibresGarantis;
        l.UneDemiJournee = p->TravailEnDemiJournee != 0;
        return true;
    }
    // Free days and free half-days are not set for a class: they keep the value 0 of a fresh
    // structure. In a mixed selection, a teacher with 2 free days therefore differs from any
    // class.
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

uint32_t PlacesDuMatin()
{
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    // The integer division rounds down: a break starting at place 8 with the afternoon at 11 gives
    // 9 morning places. The cap at the places of the day is what PlacesDeLApresMidi relies on.
    return std::min((infos.MiJournee.DebutMiJournee + infos.MiJournee.DebutApresMidi) / 2, parJour);
}

// The afternoon is the rest of the day, for example 20 - 9 = 11. The subtraction is unsigned and
// cannot wrap, because the morning never exceeds the day.
uint32_t PlacesDeLApresMidi() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 0)) - PlacesDuMatin(); }

void RemplirMaxHeuresJournee(TQxbsSkinComboBox* jour, const TSelectionLimites& selection)
{
    // The list must be filled first: IndiceDirect caps against its item count when the common
    // value is converted just below.
    fjg::RemplirMaxima(jour, uint32_t(std::max(InfosBase().NombrePlacesParJour, 0)), selection.Plusieurs);
    fjg::Selectionner(jour, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxJour; },
                                           [&](uint32_t v) { return fjg::IndiceDirect(jour, v, selection.Plusieurs); }));
    jour->setEnabled(fjg::ContientProfOuClasse(selection));
}

void AdapterMaxHeuresDemiJournees(TQxbsSkinComboBox* jour, TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                                  const TSelectionLimites& selection)
{
    // Each half-day starts from its own number of places, which applies unchanged when the day
    // combo is on as-it-is or on none.
    uint32_t boneMatin = PlacesDuMatin(), borneApresMidi = PlacesDeLApresMidi(), maximum = 0;
    // A day maximum of 0 means none, so only a positive one shortens the lists. With 9 morning
    // places, 11 afternoon places and a maximum of 4, both lists stop at 4 steps.
    if (fjg::ValeurEcrite(jour, selection.Plusieurs, maximum) && maximum > 0) {
        boneMatin = std::min(boneMatin, maximum);
        borneApresMidi = std::min(borneApresMidi, maximum);
    }
    for (auto [combo, borne] : {std::pair{matin, boneMatin}, std::pair{apresMidi, borneApresMidi}}) {
        // The index is saved before the rebuild clears it. It can be reused as it is because items
        // keep their positions whatever the length of the list: only the end moves. For one
        // resource, index 6 on a list cut to 4 steps becomes index 4, thus 4 steps; no current
        // item becomes the first.
        const int32_t avant = combo->currentIndex();
        fjg::RemplirMaxima(combo, borne, selection.Plusieurs);
        fjg::Selectionner(combo, std::min(std::max(avant, 0), combo->count() - 1));
    }
}

void SelectionnerMaxHeuresDemiJournees(TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                                       const TSelectionLimites& selection)
{
    // The inner lambda copies `combo`, a parameter that no longer exists once the outer lambda
    // returns. `selection` can be held by reference because it belongs to the caller.
    const auto indice = [&](TQxbsSkinComboBox* combo) {
        return [&selection, combo](uint32_t v) { return fjg::IndiceDirect(combo, v, selection.Plusieurs); };
    };
    // AdapterMaxHeuresDemiJournees must have filled both lists beforehand, since a common value is
    // capped at the last item present.
    fjg::Selectionner(matin, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxMatin; }, indice(matin)));
    fjg::Selectionner(apresMidi, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxApresMidi; },
                                                indice(apresMidi)));
    const bool actifs = fjg::ContientProfOuClasse(selection);
    matin->setEnabled(actifs);
    apresMidi->setEnabled(actifs);
}

void AppliquerMaxHeures(TQxbsSkinComboBox* jour, TQxbsSkinComboBox* matin, TQxbsSkinComboBox* apresMidi,
                        const TSelectionLimites& selection)
{
    uint32_t vJour = 0, vMatin = 0, vApresMidi = 0;
    // Each flag tells whether its field is to be written. With one resource there is no as-it-is
    // entry, so a filled combo is always written, even if unchanged.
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
    ReevaluerRessourcesModifiees(ecrites);
}

// The array holds two pairs, (0, 1) and (2, 3), each a count followed by its hour. An hour is
// enabled only if its count is enabled and past its first item: "0" for one resource, as-it-is for
// several. Only the enabled state changes; the hour keeps its selected item.
void ActiverHeuresEcourtees(const std::array<TQxbsSkinComboBox*, 4>& combos)
{
    for (size_t i : {size_t(0), size_t(2)})
        combos[i + 1]->setEnabled(combos[i]->isEnabled() && combos[i]->currentIndex() > 0);
}

void RemplirJoursEcourtes(const std::array<TQxbsSkinComboBox*, 4>& combos, const TSelectionLimites& selection)
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t jours = std::max(infos.NombreJours, 1), parJour = std::max(infos.NombrePlacesParJour, 0);
    const bool plusieurs = selection.Plusieurs;
    // Signals of all four combos stay blocked until every list is complete, because the window
    // connects the two counts to ActiverHeuresEcourtees.
    for (TQxbsSkinComboBox* combo : combos) {
        combo->blockSignals(true);
        combo->clear();
        if (plusieurs)
            combo->addItem(TexteTraduit("FicJoursGarantisTelQuel"));
    }
    for (int32_t n = 0; n <= jours - 1; ++n) {
        combos[0]->addItem(QString::number(n));
        combos[2]->addItem(QString::number(n));
    }
    // Item j of the morning list is the hour at which place j starts. The afternoon list counts
    // back from the end of the day: with 20 places, item 3 shows the hour of place 17, so the
    // stored value is the 3 places cut.
    for (int32_t j = 0; j < parJour; ++j) {
        combos[1]->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, j)));
        combos[3]->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, parJour - j)));
    }
    for (TQxbsSkinComboBox* combo : combos)
        combo->blockSignals(false);
    // The reading stops once the four components differ.
    std::array<bool, 4> differe{}, lu{};
    // One read of each record serves the four components, where IndiceValeurCommune would read
    // every record once per component.
    std::array<uint32_t, 4> communes{};
    for (const auto& [genre, r] : selection.Ressources) {
        // Once all four differ, further records cannot change the result, so the remaining ones
        // are not read.
        if (std::all_of(differe.begin(), differe.end(), [](bool d) { return d; }))
            break;
        TLimitesTravail l;
        if (!LireLimitesTravail(genre, r, l))
            continue;
        for (size_t k = 0; k < 4; ++k) {
            // The first record that can be read sets the reference values; later ones are only
            // compared with them. Records that cannot be read count neither as equal nor as
            // different.
            if (!lu[k])
                communes[k] = l.JoursEcourtes[k];
            else if (communes[k] != l.JoursEcourtes[k])
                differe[k] = true;
            lu[k] = true;
        }
    }
    const bool actifs = fjg::ContientProfOuClasse(selection);
    for (size_t k = 0; k < 4; ++k) {
        // Index 0 serves two cases: nothing read, or differing values with the as-it-is entry
        // present. Otherwise the common value is shown, and an empty hour list gives -1, which
        // leaves the combo without a selection.
        const int32_t indice = !lu[k] ? 0 : differe[k] && plusieurs ? 0 : fjg::IndiceDirect(combos[k], communes[k], plusieurs);
        fjg::Selectionner(combos[k], indice);
        combos[k]->setEnabled(actifs);
    }
    // Comes last because it depends on the enabled state and on the index just set for the counts,
    // whose signals Selectionner blocks.
    ActiverHeuresEcourtees(combos);
}

void AppliquerJoursEcourtes(const std::array<TQxbsSkinComboBox*, 4>& combos, const TSelectionLimites& selection,
                            int32_t lequel)
{
    std::vector<std::pair<uint8_t, uint32_t>> ecrites;
    {
        // The guard covers the writes only; its block ends before the combos are updated and the
        // resources re-evaluated.
        ToutesLesTablesGuard positions;
        for (const auto& [genre, r] : selection.Ressources) {
            if (!fjg::Gere(genre))
                continue;
            const bool prof = genre == GenreRessource::Professeur;
            bool ecrit = false;
            for (int32_t k = 0; k < 4; ++k) {
                uint32_t v = 0;
                // A negative `lequel` lets all four components through, while 2, for instance,
                // keeps only the afternoon count. A component on its as-it-is entry is skipped in
                // both cases.
                if ((lequel >= 0 && k != lequel) || !fjg::ValeurEcrite(combos[size_t(k)], selection.Plusieurs, v))
                    continue;
                ecrit = true;
                // Cases follow the component order of TLimitesTravail::JoursEcourtes; each one
                // chooses between the teacher's and the class's setter for the same component.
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
            // A resource is listed once, however many of its components were written, and not at
            // all if every component was skipped.
            if (ecrit)
                ecrites.emplace_back(genre, r);
        }
    }
    ActiverHeuresEcourtees(combos);
    ReevaluerRessourcesModifiees(ecrites);
}

void ReevaluerRessourcesModifiees(const std::vector<std::pair<uint8_t, uint32_t>>& ressources)
{
    // With nothing written, the displays are not refreshed and the base is not marked as modified.
    if (ressources.empty())
        return;
    // The hook is optional: without it the re-evaluation is skipped, but the refresh and the
    // modified mark below still take place.
    if (const auto& maj = CrochetsDuPlacement().MajAssouplissementRessources; maj)
        for (uint8_t genre : {GenreRessource::Professeur, GenreRessource::Groupe, GenreRessource::Classe,
                              GenreRessource::Partie, GenreRessource::Salle}) {
            // The hook takes one genre at a time with all its resources, so a mixed list of
            // teachers and classes leads to two calls, teachers first. Genres without any resource
            // cause no call.
            std::vector<uint32_t> duGenre;
            for (const auto& [g, r] : ressources)
                if (g == genre)
                    duGenre.push_back(r);
            if (!duGenre.empty())
                maj(genre, duGenre, TypeDomaineHebdomadaire::Toutes());
        }
    ActualiserAffichages(false, false, false, 0);
    MarquerBaseModifiee();
}

TSelectionLimites SelectionLimitesDuGenre(uint8_t genreAffichage)
{
    TSelectionLimites selection;
    TypeInfosListe& infos = InfosGenre(genreAffichage);
    // Counts selected rows, not the resources kept: two rows that stand for the same teacher give
    // one resource and still add the as-it-is entry.
    selection.Plusieurs = infos.Selection.Nombre >= 2;
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t r1 = 0, r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        // Only the first resource located for a row is used; the second is ignored. Rows that give
        // no number, another genre or a resource already found are dropped, so no resource is
        // written twice, and the order of the rows is kept. Without a display the selection stays
        // empty.
        if (infos.Affichage != nullptr && infos.Affichage->LocaliserElement(infos.Selection.Elements[i], r1, g1, r2, g2) &&
            fjg::Gere(g1) && r1 != 0 &&
            std::find(selection.Ressources.begin(), selection.Ressources.end(), std::pair{g1, r1}) ==
                selection.Ressources.end())
            selection.Ressources.emplace_back(g1, r1);
    }
    return selection;
}

// ---- The guaranteed-days window -----------------------------------------------------------------------

namespace fic_jours_garantis {
// This is a display genre, numbered differently from the resource genres stored in
// TSelectionLimites, where a teacher is 0. The two must not be compared.
constexpr uint8_t ListeProfesseurs = 2;
constexpr int32_t Marge = 6, HauteurLigne = 24, LargeurCombo = 70, LargeurMaximum = 100, LargeurHeure = 70;
constexpr int32_t Largeur = 470;
constexpr int32_t ResultatValider = 1, ResultatAnnuler = 2;
constexpr uint8_t GenreMessageConfirmation = 1;

QString Entoure(const char* cle) { return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" "); }
} // namespace fic_jours_garantis

QLabel* TFicheJoursGarantis::Libelle(QWidget* parent, const char* cle, int32_t x, int32_t y)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    // The label sits 3 pixels below the row's top so that its text lines up with a combo placed at
    // `y`. It is resized before being returned because the constructor reads its right edge to
    // place the next control. The parent owns it.
    l->move(x, y + 3);
    l->adjustSize();
    return l;
}

// The selection is read once here and kept for the life of the window, so the values shown and the
// resources written stay the same ones even if the list behind changes.
TFicheJoursGarantis::TFicheJoursGarantis(QWidget* owner, uint8_t genreAffichage)
    : TQxSkinFormArrondie(owner), FGenreAffichage(genreAffichage), FSelection(SelectionLimitesDuGenre(genreAffichage)),
      FProfesseurs(genreAffichage == fjg::ListeProfesseurs)
{
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    const auto combo = [](QWidget* parent, int32_t x, int32_t y, int32_t largeur) {
        auto* c = new TQxbsSkinComboBox(parent);
        c->setGeometry(x, y, largeur, fjg::HauteurLigne - 4);
        return c;
    };
    const auto groupe = [zone](const char* cle, int32_t y, int32_t lignes) {
        auto* g = new TQxSkinGroupBox(zone);
        g->SetCaption(fjg::Entoure(cle));
        // The height is 20 pixels for the title plus 24 per row, so 44 for one row and 68 for two.
        // Rows inside a group start at 18.
        g->setGeometry(fjg::Marge, y, fjg::Largeur - 2 * fjg::Marge, 20 + lignes * fjg::HauteurLigne);
        return g;
    };
    int32_t y = fjg::Marge;

    // Teachers only: the half-day rule, the guaranteed free days and half-days, the worked half-days.
    CheckBoxTravailMouAM = new TQxSkinCheckBox(zone);
    CheckBoxTravailMouAM->SetCaption(TexteTraduit("FicJoursGarantisMatinOuAM"));
    CheckBoxTravailMouAM->setGeometry(fjg::Marge + 3, y, fjg::Largeur - 2 * fjg::Marge, fjg::HauteurLigne - 4);
    // For classes the teacher controls are created as well, so the members are never null, but `y`
    // does not advance and the next group takes their place.
    if (FProfesseurs)
        y += fjg::HauteurLigne;
    GroupBoxPlagesGaranties = groupe("FicJoursGarantisPLG", y, 1);
    {
        QLabel* garantir = Libelle(GroupBoxPlagesGaranties, "FicJoursGarantisGarantir", 10, 18);
        // Positions are chained from the real width of each translated label, so a longer
        // translation pushes the following controls to the right.
        int32_t x = garantir->geometry().right() + 8;
        ComboJournees = combo(GroupBoxPlagesGaranties, x, 18, fjg::LargeurCombo);
        x = Libelle(GroupBoxPlagesGaranties, "FicJoursGarantisJournees", x + fjg::LargeurCombo + 4, 18)->geometry().right() + 16;
        ComboDemiJours = combo(GroupBoxPlagesGaranties, x, 18, fjg::LargeurCombo);
        Libelle(GroupBoxPlagesGaranties, "FicJoursGarantisDemiJours", x + fjg::LargeurCombo + 4, 18);
    }
    if (FProfesseurs)
        y += GroupBoxPlagesGaranties->height() + fjg::Marge;
    GroupBoxDemiJourTravail = groupe("FicJoursGarantisDJT", y, 1);
    {
        int32_t x = Libelle(GroupBoxDemiJourTravail, "FicJoursGarantisMatin", 10, 18)->geometry().right() + 8;
        ComboMTravail = combo(GroupBoxDemiJourTravail, x, 18, fjg::LargeurCombo);
        x = Libelle(GroupBoxDemiJourTravail, "FicJoursGarantisApresMidi", x + fjg::LargeurCombo + 16, 18)->geometry().right() + 8;
        ComboAMTravail = combo(GroupBoxDemiJourTravail, x, 18, fjg::LargeurCombo);
    }
    if (FProfesseurs)
        y += GroupBoxDemiJourTravail->height() + fjg::Marge;
    // Hides for classes the three controls for which no vertical space was reserved.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxTravailMouAM, GroupBoxPlagesGaranties, GroupBoxDemiJourTravail})
        w->setVisible(FProfesseurs);

    // The shortened days: the count, its label, then the hour after the wider label.
    GroupBoxJoursEcourtesGarantis = groupe("FicJoursGarantisJEG", y, 2);
    {
        const QString nb = TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisNb") + QStringLiteral(", ");
        QLabel* libelles[2] = {
            new QLabel(nb + TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisMatin"), GroupBoxJoursEcourtesGarantis),
            new QLabel(nb + TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisAprèsMidi"), GroupBoxJoursEcourtesGarantis)};
        int32_t fin = 0;
        for (int32_t i = 0; i < 2; ++i) {
            const int32_t ligne = 18 + i * fjg::HauteurLigne;
            // Counts go to slots 0 and 2, hours to slots 1 and 3, the layout that
            // ActiverHeuresEcourtees expects.
            CombosJoursEcourtes[size_t(2 * i)] = combo(GroupBoxJoursEcourtesGarantis, 10, ligne, 50);
            libelles[i]->move(64, ligne + 3);
            libelles[i]->adjustSize();
            fin = std::max(fin, libelles[i]->geometry().right());
        }
        // Needs a second loop: both hour combos are aligned after the wider label, which is known
        // only when both labels have been measured.
        for (int32_t i = 0; i < 2; ++i)
            CombosJoursEcourtes[size_t(2 * i + 1)] =
                combo(GroupBoxJoursEcourtesGarantis, fin + 8, 18 + i * fjg::HauteurLigne, fjg::LargeurHeure);
        // Since the filling code blocks signals, these connections respond to changes made
        // afterwards, and the hour follows its count at once.
        connect(CombosJoursEcourtes[0], &QComboBox::currentIndexChanged, this, [this] { ActiverHeuresEcourtees(CombosJoursEcourtes); });
        connect(CombosJoursEcourtes[2], &QComboBox::currentIndexChanged, this, [this] { ActiverHeuresEcourtees(CombosJoursEcourtes); });
    }
    y += GroupBoxJoursEcourtesGarantis->height() + fjg::Marge;

    GroupBoxMaxHoraire = groupe("FicJoursGarantisMh", y, 1);
    {
        int32_t x = 10;
        // Pointers to the members let one loop create the three combos and store each in its own
        // field.
        TQxbsSkinComboBox** combos[3] = {&ComboJournee, &ComboMatin, &ComboSoir};
        const char* cles[3] = {"FicMaxHrLabelJournee", "FicMaxHrLabelMatin", "FicMaxHrLabelApresMidi"};
        for (size_t i = 0; i < 3; ++i) {
            x = Libelle(GroupBoxMaxHoraire, cles[i], x, 18)->geometry().right() + 5;
            *combos[i] = combo(GroupBoxMaxHoraire, x, 18, fjg::LargeurMaximum - 20);
            x += fjg::LargeurMaximum - 20 + 12;
        }
        // A new day maximum shortens or extends the morning and afternoon lists straight away.
        connect(ComboJournee, &QComboBox::currentIndexChanged, this, [this] { ComboJourneeChange(); });
    }
    y += GroupBoxMaxHoraire->height() + fjg::Marge;

    const auto bouton = [zone](const char* cle, int32_t x, int32_t y) {
        auto* b = new TQxbsSkinButton(zone);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, y, 90, 24);
        return b;
    };
    // Both buttons are placed from the right edge: with a width of 470, cancel starts at 278 and
    // validate at 374, leaving a 6 pixel gap.
    BtnAnnuler = bouton("FicJoursGarantisAnnuler", fjg::Largeur - 2 * (90 + fjg::Marge), y + 4);
    BtnValider = bouton("FicJoursGarantisValider", fjg::Largeur - 90 - fjg::Marge, y + 4);
    // Goes through reject() so that the button and the Escape key give the same result code.
    BtnAnnuler->OnClick = [this](QObject*) { reject(); };
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    SetClientWidth(fjg::Largeur);
    SetClientHeight(y + 4 + 24 + fjg::Marge);

    // The caption: the resource's name, or how many teachers or classes.
    if (FSelection.Ressources.size() == 1 && !FSelection.Plusieurs) {
        std::string nom;
        NomRessource(FSelection.Ressources[0].first, FSelection.Ressources[0].second, 6, nom, 0);
        SetCaption(QString::fromStdString(nom));
    } else {
        SetCaption(QString::number(FSelection.Ressources.size()) + QStringLiteral(" ") +
                   TexteTraduit(FProfesseurs ? "FicJoursGarantisProfs" : "FicJoursGarantisClasses"));
    }
    // Must stay last, because it fills and selects in controls created above.
    Remplir();
}

TFicheJoursGarantis::~TFicheJoursGarantis() = default;

void TFicheJoursGarantis::Remplir()
{
    // The order matters: the day combo must hold its value before the half-day lists are sized
    // from it, and those lists must exist before their common values are selected in them.
    RemplirMaxHeuresJournee(ComboJournee, FSelection);
    AdapterMaxHeuresDemiJournees(ComboJournee, ComboMatin, ComboSoir, FSelection);
    SelectionnerMaxHeuresDemiJournees(ComboMatin, ComboSoir, FSelection);
    RemplirJoursEcourtes(CombosJoursEcourtes, FSelection);
    // For classes these combos stay empty, which is why BtnValiderClick must not save them either.
    if (FProfesseurs)
        RemplirPlagesLibresGaranties(ComboJournees, ComboDemiJours, ComboMTravail, CheckBoxTravailMouAM, ComboAMTravail,
                                     FSelection);
}

void TFicheJoursGarantis::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    BtnValider->setFocus();
}

void TFicheJoursGarantis::ComboJourneeChange() { AdapterMaxHeuresDemiJournees(ComboJournee, ComboMatin, ComboSoir, FSelection); }

void TFicheJoursGarantis::reject() { done(fjg::ResultatAnnuler); }

void TFicheJoursGarantis::BtnValiderClick()
{
    const bool confirme =
        !FSelection.Plusieurs ||
        AfficherMessage(true, TraduireCle("FicJoursGarantisConfirmerModif"), std::string(), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, fjg::GenreMessageConfirmation) == ResultatMessage::Oui;
    if (confirme) {
        // Each of these calls re-evaluates and refreshes for itself, so one validation can refresh
        // the displays up to three times. The -1 saves all four shortened-day components.
        AppliquerMaxHeures(ComboJournee, ComboMatin, ComboSoir, FSelection);
        AppliquerJoursEcourtes(CombosJoursEcourtes, FSelection, -1);
        // This test protects classes: their combos were never filled, and an empty worked half-day
        // combo would be saved as 8, wiping the stored limit.
        if (FProfesseurs)
            EnregistrerPlagesLibresGaranties(ComboJournees, ComboDemiJours, ComboMTravail, CheckBoxTravailMouAM,
                                             ComboAMTravail, FSelection);
    }
    // Runs after a refusal too, so a result of 1 says that the button was pressed, not that
    // something was written.
    done(fjg::ResultatValider);
}

int32_t OuvrirJoursGarantis() { return OuvrirJoursGarantis(GenreCourant()); }

int32_t OuvrirJoursGarantis(uint8_t genreAffichage)
{
    // The window is built for this one call and destroyed on return, after its result has been
    // read. It is attached to the active window, which Qt reports as null when the application has
    // none.
    auto fiche = std::make_unique<TFicheJoursGarantis>(QApplication::activeWindow(), genreAffichage);
    return fiche->AfficherModal();
}
