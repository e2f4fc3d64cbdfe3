/*
 * Keeps the row table behind the room lists, where a room with more than one occurrence is a group
 * and can be followed by its members, and carries the user's entries, batch changes, deletions and
 * extraction to the room table. A content is filled from a selection, from the extracted rooms or
 * from the whole table, then sorted by writing a text key into its rows, which the display index
 * follows. Cells are computed from a row and its room through the column table, which the sort
 * uses as well as the display. Room and row tables each have one record buffer and one cursor, so
 * code that reads another record puts the cursor back or reads its own record again. Edits check
 * first, then change, mark the base as modified, leave a sort pending and refresh the lists. The
 * window is reached through hooks that may be empty.
 */
#include "lists/WinAffSalle.h"
#include "placement/solver/ContextePlacement.h"

#include "lists/LignesListe.h"
#include "lists/SuppressionProfesseurs.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "placement/moves/WinCousi.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

TContenuListeSalles ContenuListeSalles;
// Null at start. TrierContenuSal hands it over beside the window's content, so that one sort entry
// serves both and the list number tells which is meant.
TContenuListeSalles* ContenuImpressionSalles = nullptr;
// A reference into the shared display state, not a copy: a write here changes that state. The next
// fill reads it to decide whether the simple rooms of a group get rows.
bool& DeploiementSalles = EtatAffRessource().SallesAvecOccurrencesMultiples;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_salles {

// The name index of the room table. The fill walks it, and a room's position in it is the last
// part of its sort key, which settles ties between equal cells.
constexpr int32_t IndexNomSalles = 3;
constexpr uint8_t GenreMessageConfirmation = 1, GenreMessageInformation = 3;

// Gives the table's shared record buffer, so the fields seen through the pointer are those of the
// room read last. Callers test it for null and guard the cursor before they read other rooms.
TSalle* Sal() { return cadre::Article<TSalle>(TableSalle); }
using LignesSal =
    TTableLignesGenre<TLigneSalle, offsetof(TLigneSalle, Salle), IndexLignesSalles::Salle, IndexLignesSalles::Affichage>;

int32_t Boite(const std::string& texte, const std::string& titre, int32_t boutons, int32_t genre)
{
    return AfficherMessage(true, texte, titre, true, 0, boutons, genre);
}

void Informer(const std::string& texte, const std::string& titre = {})
{
    Boite(texte, titre, BoutonsMessage::OK, GenreMessageInformation);
}

// The displays refreshed, the lists updated in place; with a full refill.
void ActualiserSurPlace() { ActualiserAffichagesListes(1 | 2 | 4); }
void ActualiserComplet() { ActualiserAffichagesListes(1); }

// The list must already be initialized. It is emptied before the hook is asked, so without a hook
// the caller gets an empty selection and not what the list held before.
void SelectionSalles(uint8_t liste, TListeCardinaux& selection)
{
    ReinitialiserListeCardinaux(selection);
    if (const auto& s = CrochetsDeLaListeSalles().Selection)
        s(liste, selection);
}

bool DansSelection(uint8_t liste, uint32_t salle)
{
    TListeCardinaux s{};
    InitialiserListeCardinaux(s);
    SelectionSalles(liste, s);
    uint32_t position = 0;
    const bool dedans = ChercherDansListeTriee(salle, s, position);
    LibererListeCardinaux(s);
    return dedans;
}

// Sorting during an entry would move the row being edited, so the sort is left pending until
// TerminerEditionListeSalles. An entry in a column the list is not sorted on leaves the order
// valid and sets nothing.
void TriEnAttenteSi(uint8_t colonne)
{
    if (EtatTriListes().TriSalles == colonne)
        EtatTriListes().TriSallesEnAttente = true;
}

// Builds an empty row table with three access paths: by room, by display order and by typed text.
// Any former table must be freed before, as RemplirContenuListeSalles does.
void CreerLignes(TContenuListeSalles& c)
{
    auto* h = CreerTableLignes(c.Lignes, IndexLignesSalles::Salle,
                               offsetof(TLigneSalle, Salle), IndexLignesSalles::Affichage, 2);
    // The new-row flag is the first key part and is compared in reverse, so rows flagged 1 come
    // before rows at 0 whatever their sort key.
    XiDefinirCle(h, IndexLignesSalles::Affichage, 1, &h->Nouvelle, 1, ComparerOctetInverse);
    XiDefinirCle(h, IndexLignesSalles::Affichage, 2, h->CleDeTri, sizeof h->CleDeTri, ComparerChainesZ);
    XiDefinirIndex(h, IndexLignesSalles::Recherche, 1, false);
    // The search key holds the bare cell text, without the number and position that CleDeTri adds
    // around it. Typed text could not be matched against the full sort key.
    XiDefinirCle(h, IndexLignesSalles::Recherche, 1, h->TexteRecherche, sizeof h->TexteRecherche,
                 ComparerChainesCourtes);
}

// The count of occurrences alone makes a group: a room with count 1 is simple, one with count 2 is
// a group even while no member is attached to it.
bool Groupe(uint32_t salle) { return NombreDOccurencesSalle(salle) > 1; }

// The groups above a room, outermost first.
std::vector<uint32_t> ChaineDeGroupes(uint32_t salle)
{
    // The walk gives the nearest group first. Once reversed, a room in B, itself in A, gives A
    // then B, so the fill can add each parent before its child and the last element is the direct
    // parent.
    std::vector<uint32_t> groupes;
    ListeGroupesDeSalle(&groupes, salle, false);
    std::reverse(groupes.begin(), groupes.end());
    return groupes;
}

// One row; for a group, the rows of its members below it unless told not to expand.
void AjouterLigne(TContenuListeSalles& c, uint32_t salle, uint32_t parent, bool developper)
{
    // The row table must exist: the row is composed in its buffer. A parent must be added before
    // its members, since the depth is read from the parent's row.
    TLigneSalle* h = c.Lignes;
    uint32_t profondeur = 0;
    if (parent != 0) {
        // Looking up the parent moves the row cursor, which the guard puts back at the end of the
        // block. A parent without a row leaves the depth at 0.
        XiPositionGuard garde(h);
        if (LignesSal::Chercher(h, parent))
            profondeur = h->Profondeur + 1;
    }
    const bool groupe = Groupe(salle);
    // The kind combines two facts as bits: being attached to a parent and being a group. A
    // sub-group carries both.
    uint8_t genre = parent == 0 ? GenreLigneSalle::Simple : GenreLigneSalle::Attachee;
    if (groupe)
        genre = parent == 0 ? GenreLigneSalle::Groupe : GenreLigneSalle::Attachee | GenreLigneSalle::Groupe;
    // An equality test, not a bit test: with members hidden, a simple member is left out, but a
    // sub-group still gets its row and is still expanded.
    if (genre == GenreLigneSalle::Attachee && (c.Options & OptionsListeSalles::MembresAffiches) == 0)
        return;
    // The buffer still holds the last row read, so it is cleared first. The sort key and search
    // text stay empty until TrierContenuListeSalles writes them.
    std::memset(h, 0, sizeof *h);
    h->Genre = genre;
    // A row without parent names its own room here. MettreAJourContenuListeSalles relies on it to
    // recognize a row that stood alone before its room joined a group.
    h->Parent = parent != 0 ? parent : salle;
    h->Salle = salle;
    h->Profondeur = profondeur;
    h->Nouvelle = c.NouvellesLignes;
    // When the table refuses the row, the members are not added either, so none of them is placed
    // under a parent this call failed to add.
    if (!XiAjouter(h))
        return;
    if (!groupe || !developper)
        return;
    // The members are gathered before any is added, because the recursive call reads other rooms
    // and starts walks of its own, which must not happen inside this one.
    std::vector<uint32_t> membres;
    ParcourirMembresGroupe(salle, [&] {
        membres.push_back(SalleCourante());
        return false;
    }, MembresSimples | MembresGroupes);
    // A group met among its own members is skipped; otherwise the call would recurse on the same
    // room without end.
    for (uint32_t m : membres)
        if (m != salle)
            AjouterLigne(c, m, salle, true);
}

// Padding to eight digits makes text order equal to number order: 9 gives 00000009 and 16 gives
// 00000010, where plain digits would put 16 before 9. A negative number cast to unsigned starts
// with a high digit and sorts after the positive ones.
std::string Hex8(uint32_t v)
{
    char tampon[12];
    std::snprintf(tampon, sizeof tampon, "%.8X", v);
    return tampon;
}

// Works on the Windows-1252 bytes and lowers A to Z alone; accented capitals keep their byte. The
// result is meant for sort keys, not for display.
std::string Minuscules(const std::string& utf8)
{
    std::string brut = Utf8VersWindows1252(utf8);
    for (char& ch : brut)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return brut;
}

// A key longer than the field is cut so that the closing zero always fits; the display index
// compares zero-terminated strings.
void EcrireCle(TLigneSalle& l, const std::string& cle)
{
    const size_t n = std::min(cle.size(), sizeof l.CleDeTri - 1);
    std::memcpy(l.CleDeTri, cle.data(), n);
    l.CleDeTri[n] = 0;
}

// Three spaces per level: a room at depth 2 is shown with six spaces before its name. Rows at
// depth 0 have none, so their sort and search texts start with the name.
std::string TexteNomSalle(uint32_t profondeur)
{
    return std::string(3 * profondeur, ' ') + NomSalleCourante();
}

bool TrierContenuSal(uint8_t liste, uint8_t colonne)
{
    return TrierContenuDuGenre(liste, ContenuListeSalles, ContenuImpressionSalles, colonne, TrierContenuListeSalles);
}

// Each room of a list once, the gone ones dropped, from the last to the first.
void FiltrerExistantes(TListeCardinaux& liste)
{
    for (uint32_t i = liste.Nombre; i-- > 0;)
        if (!SalleExiste(liste.Elements[i]))
            SupprimerDeListeALaPosition(i + 1, liste);
}

// The follow-ups of a change of one room: the number of rooms makes its courses to re-place; both leave
// the room and the rooms linked to it to be recomputed.
void SuivreModificationSalle(uint32_t salle, bool nombre)
{
    // A room deleted in the meantime has nothing left to follow, so the call ends without marking
    // anything.
    TSalle* s = Sal();
    if (s == nullptr || !SalleExiste(salle))
        return;
    XiPositionGuard garde(s);
    if (nombre) {
        // Weeks 1 to 52, so that a course placed in any of them is found, whatever its status.
        const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
        TEnsembleCours& aReplacer = ContextePlacement().CoursAReplacer;
        ParcourirCoursDeRessourceParStatuts(GenreRessource::Salle, salle, TousStatutsCours, annee, DrapeauxRelations{},
                                            [&] {
                                                // The walk makes each course current in turn; it is
                                                // recorded to be placed again because the number of
                                                // rooms it can count on has changed.
                                                aReplacer.Ajouter(CrochetsDesCoursRessources().CoursCourant());
                                                return 0;
                                            });
    }
    MarquerRessourcesLieesARessource(GenreRessource::Salle, salle, true);
    MarquerRessourceAMettreAJour(GenreRessource::Salle, salle);
}

// Code 2 blames the group above the room, any other code the members below it. Without arguments
// the general wording is used, for several rooms refused for the same reason.
std::string TexteRefusCapacite(int32_t code, const std::string& nom, int32_t limite, bool avecArguments)
{
    const char* cle = code == 2 ? "WinAffSalleCapaciteSalleFonctionGroupe" : "WinAffSalleCapaciteSalleFonctionFils";
    if (!avecArguments)
        return TraduireCle(cle);
    return TraduireCleFormat(std::string(cle) + "_SD", {nom, limite});
}

// Code 2 and the codes from 6 up are refusals, worded by TexteRefusNombre. The other answers let
// the change go on.
bool CodeNombreAccepte(int32_t code) { return code == 0 || code == 1 || code == 3 || code == 4 || code == 5; }

std::string TexteRefusNombre(int32_t code, const std::string& nom, uint32_t limite, const std::string& texte)
{
    // The message arguments are signed integers, so the limit is converted once for all the
    // wordings.
    const int32_t l = static_cast<int32_t>(limite);
    switch (code) {
    case 2: return TraduireCleFormat("WinAffSalleModificationImpossibleSalleDansSousGroupe_S", {nom});
    case 6: return TraduireCle("WinAffSalleModificationImpossibleSalleEffacee");
    case 7:
    case 12: return TraduireCleFormat("WinAffSalleModificationImpossibleNombreSallesTropPetit_SD", {nom, l});
    case 8: return TraduireCleFormat("WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles_SD", {nom, l});
    case 9: return TraduireCleFormat("WinAffSalleModificationImpossibleSalleSimpleAvecSallesAttachees_SD", {nom, l});
    case 10:
        return TraduireCleFormat("WinAffSalleModificationImpossibleNombreSallesTropGrand_SD",
                                 {nom, int32_t(NombreMaxOccurencesSalle)});
    case 11: return TraduireCle("WinAffSalleModificationImpossibleNombreSallesNul");
    case 13:
        // The name is turned back into its room to learn whether that room is simple or a group,
        // which selects the wording.
        return TraduireCleFormat(NombreDOccurencesSalle(SalleDeNom(nom)) == 1
                                     ? "WinAffSalleModificationImpossibleNombreSallesTropGrandPourLeGroupePere_SDS"
                                     : "WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere_SDS",
                                 {nom, l, texte});
    // An unlisted code gives an empty text; ModifierSalles then falls back on its general message
    // with the count of refusals.
    default: return {};
    }
}

// The text of several refusals of one kind, none left.
std::string TexteRefusNombreSansArgument(int32_t code)
{
    switch (code) {
    case 13: return TraduireCle("WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere");
    case 8: return TraduireCle("WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles");
    case 7: return TraduireCle("WinAffSalleModificationImpossibleNombreSallesTropPetit");
    case 11: return TraduireCle("WinAffSalleModificationImpossibleNombreSallesNul");
    case 10:
        return TraduireCleFormat("WinAffSalleModificationImpossibleNombreSallesTropGrand_D",
                                 {int32_t(NombreMaxOccurencesSalle)});
    // Codes without a plural wording, such as 2 or 9, also end in the general message with the
    // count.
    default: return {};
    }
}

// Expects the list as the change functions leave it, holding the rooms that could not be changed.
// An empty list means full success and leads to a refresh without any message.
void SignalerEchecsModificationSalles(TListeCardinaux& restees)
{
    if (restees.Nombre == 0) {
        ActualiserSurPlace();
        return;
    }
    // The failed rooms are selected before the message opens, so the user sees which ones it
    // speaks of.
    if (const auto& s = CrochetsDeLaListeSalles().Selectionner)
        s(restees);
    if (restees.Nombre == 1)
        SignalerEchecModificationSalle(restees.Elements[0]);
    else
        Informer(TraduireCleFormat("WinAffSalleEchecModificationTableauDeSalles_D", {int32_t(restees.Nombre)}));
    ActualiserSurPlace();
}

// The batch change: check from the last to the first, compose, confirm, apply with the follow-ups.
void ModifierSalles(TListeCardinaux& salles, bool capacite, int32_t valeur)
{
    // On entry the list holds the rooms wanted; the checks reduce it to the rooms accepted, and
    // the change reduces it again to those that failed.
    TSalle* s = Sal();
    if (s == nullptr || cadre::ModeConsultation())
        return;
    XiPositionGuard garde(s);
    FiltrerExistantes(salles);
    // Each check takes account of the capacities accepted before it, so a group and its members
    // can change together if they are met in the right order. This puts them in that order for the
    // backward walk below.
    if (capacite)
        OrdonnerSallesPourCapacite(salles, valeur);
    std::map<uint32_t, int32_t> acceptees; // capacities already accepted in this batch
    uint32_t refus = 0, derniere = 0;
    int32_t dernierCode = 0;
    uint32_t derniereLimite = 0;
    std::string dernierTexte;
    std::set<int32_t> codes;
    for (uint32_t i = salles.Nombre; i-- > 0;) {
        const uint32_t salle = salles.Elements[i];
        int32_t code = 0;
        uint32_t limite = 0;
        std::string texte;
        bool accepte = false;
        if (capacite) {
            int32_t l = 0;
            code = VerifierCapaciteSalle(salle, valeur, l, &acceptees);
            limite = static_cast<uint32_t>(l);
            accepte = code == 1;
            if (accepte)
                acceptees[salle] = valeur;
        } else {
            code = VerifierNombreDOccurencesSalle(salle, static_cast<uint32_t>(valeur), limite, texte);
            accepte = CodeNombreAccepte(code);
        }
        if (accepte)
            continue;
        // Refused rooms leave the list, so that after the loop it holds exactly the rooms to
        // change. The last refusal met is kept for the message.
        SupprimerDeListeALaPosition(i + 1, salles);
        ++refus;
        derniere = salle;
        dernierCode = code;
        derniereLimite = limite;
        dernierTexte = texte;
        // Distinct codes are collected to learn whether all refusals share one reason and can
        // share one wording.
        codes.insert(code);
    }
    const std::string nomRefus = derniere != 0 ? NomSalle(derniere) : std::string();
    std::string texte;
    if (refus == 1)
        texte = capacite ? TexteRefusCapacite(dernierCode, nomRefus, int32_t(derniereLimite), true)
                         : TexteRefusNombre(dernierCode, nomRefus, derniereLimite, dernierTexte);
    else if (refus > 1 && salles.Nombre == 0) {
        // Nothing can be changed here. One common reason is told as such; mixed reasons get the
        // general refusal.
        if (codes.size() == 1)
            texte = capacite ? TexteRefusCapacite(dernierCode, nomRefus, 0, false) : TexteRefusNombreSansArgument(dernierCode);
        else
            texte = TraduireCle("WinAffSalleModificationImpossibleAucun");
    }
    // Catches the refusals without a text of their own, above all several refusals while other
    // rooms remain. With 5 rooms of which 2 are refused, the text counts 2 and the question below
    // asks about the other 3.
    if (refus > 0 && texte.empty())
        texte = TraduireCleFormat("WinAffSalleEchecModificationMultiple_D", {int32_t(refus)});
    // With no room left there is nothing to ask: the refusal is told if there is one, and an empty
    // request ends in silence.
    if (salles.Nombre == 0) {
        if (!texte.empty())
            Informer(texte, TraduireCle("WinAffSalleModificationImpossible"));
        return;
    }
    const std::string prefixe = capacite ? "WinAffSalleConfirmationModificationCapacite"
                                         : "WinAffSalleConfirmationModificationNombreSalles";
    std::string question;
    if (salles.Nombre == 1) {
        const uint32_t seule = salles.Elements[0];
        question = TraduireCleFormat(prefixe + (Groupe(seule) ? std::string(capacite ? "SalleUnGroupeDeSalles_S" : "UnGroupeDeSalles_S")
                                                              : std::string(capacite ? "SalleUneSalle_S" : "UneSalle_S")),
                                     {NomSalle(seule)});
    } else
        question = TraduireCleFormat(prefixe + (refus > 0 ? "AutresSalles_D" : "PlusieursSalles_D"),
                                     {int32_t(salles.Nombre)});
    texte = texte.empty() ? question : texte + "\\crlf\\" + question;
    // After a refusal the user must agree to a partial change, whatever the preference. Without
    // refusal, a single room is changed at once and several are confirmed if the preference asks
    // for it.
    const bool demander = refus > 0 || (salles.Nombre > 1 && PreferencesUtilisateur().AfficherConfirmations);
    if (demander && Boite(texte, "", BoutonsMessage::Oui | BoutonsMessage::Non, GenreMessageConfirmation) !=
                        ResultatMessage::Oui)
        return;
    // The change functions leave in the list the rooms they could not change, so a copy of the
    // request is needed to find out which ones succeeded.
    TListeCardinaux avant{};
    InitialiserListeCardinaux(avant);
    CopierListeCardinaux(salles, avant);
    if (capacite)
        ModifierCapaciteSallesDuTableau(salles, valeur);
    else
        ModifierNombreDOccurencesSallesDuTableau(salles, static_cast<uint32_t>(valeur));
    // The rooms changed get the follow-ups of the single entry.
    bool change = false;
    for (uint32_t i = 0; i < avant.Nombre; ++i) {
        uint32_t position = 0;
        // Still in the list means not changed, so such a room gets no follow-up. Asked for A, B
        // and C with B left over, A and C are followed.
        if (ChercherDansListe(avant.Elements[i], salles, position))
            continue;
        change = true;
        SuivreModificationSalle(avant.Elements[i], !capacite);
        // The sort is left pending when the list is ordered on the very column that has changed;
        // otherwise the order still holds.
        if (!capacite ? EtatTriListes().TriSalles == ColonneSalle::Nombre
                      : EtatTriListes().TriSalles == ColonneSalle::Capacite)
            EtatTriListes().TriSallesEnAttente = true;
    }
    LibererListeCardinaux(avant);
    // When each of the changes failed, the base is as it was and is not marked.
    if (change)
        MarquerBaseModifiee();
    SignalerEchecsModificationSalles(salles);
}


// The uses that prevent a deletion: being the unnamed placeholder, or being tied to a course. The
// same set drives the check in FiltrerUtilisees.
constexpr uint32_t UsagesSuppression = DependanceSalle::SansNom | DependanceSalle::RelationsCours;

// The placeholder adds an empty text because it has no reason to spell out; a relation to a course
// adds its translated reason.
std::vector<std::string> TextesUsages(uint32_t bits)
{
    std::vector<std::string> textes;
    if (bits & DependanceSalle::SansNom)
        textes.emplace_back();
    if (bits & DependanceSalle::RelationsCours)
        textes.push_back(TraduireCle("WinAffSalleRefSalleParRelationCoursRessourceDeCours"));
    return textes;
}

// The refusal of one kind (rooms or groups): nothing when none was refused.
std::string TexteRefus(uint32_t refuses, uint32_t restants, uint32_t bits, const std::string& nom, bool groupes)
{
    // Three wordings follow: one refused, told by name; some refused while others remain, told by
    // numbers; all of the kind refused, told without numbers.
    if (refuses == 0)
        return {};
    const std::vector<std::string> textes = TextesUsages(bits);
    if (refuses == 1)
        return Format(ListeComposee(ModelesReferencements(groupes ? "WinAffSalleSuppressionImpossibleUnGroupeDeSalles"
                                                    : "WinAffSalleSuppressionImpossibleUneSalle",
                                            "_S"),
                                    textes),
                      {nom});
    // The message gives the refused count and the total asked for. With 2 refused and 3 remaining,
    // the arguments are 2 and 5.
    if (restants > 0)
        return Format(ListeComposee(ModelesReferencements(groupes ? "WinAffSalleSuppressionImpossiblePlusieursGroupesDeSalles"
                                                    : "WinAffSalleSuppressionImpossiblePlusieursSalles",
                                            "_DD"),
                                    textes),
                      {int32_t(refuses), int32_t(refuses + restants)});
    return ListeComposee(ModelesReferencements(groupes ? "WinAffSalleSuppressionImpossibleTousLesGroupesDeSalles"
                                         : "WinAffSalleSuppressionImpossibleToutesLesSalles",
                                 ""),
                         textes);
}

// Refused rooms leave the list; answers the count, with the last name and the uses met.
uint32_t FiltrerUtilisees(TListeCardinaux& liste, uint32_t& bits, std::string& nom)
{
    // Both callbacks read the current room, which is why the second one ignores the number it
    // receives.
    return FiltrerListeSuppression(
        Sal(), liste, bits, nom, [] { return DependancesSalleCourante(UsagesSuppression); },
        [](uint32_t) { return NomSalleCourante(); });
}

// Adds to the list without emptying it, so several groups can be gathered in one. Sorted order
// without duplicates is kept because the caller then subtracts sorted lists from it. Members of
// sub-groups are included.
void CollecterMembres(uint32_t groupe, TListeCardinaux& membres)
{
    ParcourirMembresGroupe(groupe, [&] {
        AjouterDansListeTrieeSansDoublon(SalleCourante(), membres);
        return false;
    }, MembresSimples | MembresGroupes | MembresDesSousGroupes);
}

// ---- The room columns ------------------------------------------------------------------------------------

// The cells of the room columns for the current room; the row gives its kind and depth.
bool Attachee(const TLigneSalle& l) { return (l.Genre & GenreLigneSalle::Attachee) != 0; }

// No number is set, so all name cells begin their sort key alike and the text decides the order.
void CelluleNom(const TLigneSalle& l, TCelluleSalle& r) { r.Texte = TexteNomSalle(l.Profondeur); }

// An attached room shows no site of its own and cannot be edited here.
void CelluleSite(const TLigneSalle& l, TCelluleSalle& r)
{
    if (Attachee(l)) {
        r.LectureSeule = true;
        return;
    }
    const bool avecSite = Sal()->Site != 0;
    r.Texte = avecSite ? NomSiteSalleCourante() : std::string();
    // Rooms with a site share the number 0 and are ordered by site name; those without one get a
    // non-zero number and so come after them.
    r.Valeur = avecSite ? 0 : CapaciteInfinie;
    r.Vide = r.Texte.empty();
}

void CelluleCapacite(const TLigneSalle& l, TCelluleSalle& r)
{
    const TSalle& s = *Sal();
    r.Texte = TexteCapaciteSalleCourante();
    // A stored capacity of 0 means no limit and must sort after real capacities, not before them.
    // An attached room gives 0 because its sort key comes from its parent, not from this number.
    r.Valeur = Attachee(l) ? 0 : (s.Capacite == 0 ? CapaciteInfinie : s.Capacite);
    r.Alignement = 2;
    r.Vide = s.Capacite == 0;
}

void CelluleNombre(const TLigneSalle& l, TCelluleSalle& r)
{
    const TSalle& s = *Sal();
    r.Texte = std::to_string(s.NombreDOccurences);
    r.Valeur = static_cast<int32_t>(s.NombreDOccurences);
    r.Alignement = 2;
    // Equality is meant: a simple room inside a group has a fixed count, while a sub-group, which
    // has both bits, stays editable. SaisirNombreSalles applies the same rule.
    r.LectureSeule = l.Genre == GenreLigneSalle::Attachee;
}

void CelluleOccupation(const TLigneSalle& l, TCelluleSalle& r)
{
    TypeDuree duree;
    // The number is noted first because the duration functions may leave another room current; the
    // record is read again from it at the end.
    const uint32_t salle = XiNumeroCourant(Sal());
    if (DureeRessource(GenreRessource::Salle, salle, duree)) {
        TexteDureeRessource(GenreRessource::Salle, salle, r.Texte);
        // The duration is turned into whole seconds by rounding: a value of 1/24 gives 3600, even
        // if the product falls slightly below it. Without a duration, text and number keep their
        // defaults.
        r.Valeur = Attachee(l) ? 0 : static_cast<int32_t>(std::floor(duree.Valeur * 86400.0 + 0.5));
    }
    XiLireArticle(Sal(), salle);
    r.Alignement = 2;
    r.LectureSeule = true;
}

// The rows of the room columns, in the order of their stored names.
std::vector<TColonneSalle> ConstruireColonnesSalles()
{
#define Tige(t) VOK_TITRES_TIGE(t)
    constexpr TLargeursColonne Commune = LargeursColonneCommunes;
    using C = TColonneSalle;
    // The position in this table is the column's number, used by the cells and the sort, so a row
    // must not be inserted or moved alone.
    return {
        C{{"ColSalleBidon", {}, LargeursColonneBidon, 42, true}, nullptr,
          [](const TLigneSalle&, TCelluleSalle& r) { r.Vide = true; }},
        C{{"ColSalleNom", Tige("NomSalle"), LargeursColonne(95, 105, 105, 120, 145, 150, 160, 257), 92, true},
          "FicListeSalleHintNom", CelluleNom},
        C{{"ColSalleSite", Tige("Sites"), Commune, 92, true}, "FicListeSalleHintSite", CelluleSite},
        C{{"ColSalleEff", Tige("Capacite"), Commune, 42, true}, "FicListeSalleHintCapacite", CelluleCapacite},
        C{{"ColSalleNb", Tige("Nombre"), Commune, 42, true}, "FicListeSalleHintNbSalles", CelluleNombre},
        C{{"ColSalleOcc", Tige("Occ"), Commune, 42, false}, "FicListeSalleHintOccupation", CelluleOccupation},
        C{{"ColSalleInfos", Tige("Infos"), Commune, 42, true}, "FicListeSalleHintInfos",
          [](const TLigneSalle&, TCelluleSalle& r) { r.Texte = InfosSalleCourante(); }},
        C{{"ColSallePublicationImp", Tige("PublicationImp"), Commune, 42, false},
          "FicListeRessourceHintPublicationImp", [](const TLigneSalle&, TCelluleSalle& r) {
              // The same number for each room and no text, so a sort on this column comes down to
              // the name position.
              r.Valeur = 1;
              r.Alignement = 1;
          }},
    };
#undef Tige
}

} // namespace aff_salles

using namespace aff_salles;

// One shared instance, built at the first call. The functions of the list test each hook before
// they call it, so they also work while no window has set any.
CrochetsListeSalles& CrochetsDeLaListeSalles()
{
    static CrochetsListeSalles crochets;
    return crochets;
}

// Reduces the four source bits to one. The other bits, such as ClesGardees, must come through,
// since the fill sets that one before calling and the sort tests it.
uint8_t NormaliserOptionsSalles(uint8_t options)
{
    namespace O = OptionsListeSalles;
    return static_cast<uint8_t>(GarderUneSource(options, {O::Selection, O::SecondeListe, O::Toutes, O::Extraites}));
}

void RemplirContenuListeSalles(TContenuListeSalles& c, uint8_t colonne, uint8_t options)
{
    namespace O = OptionsListeSalles;
    // Rows of a full fill are not new ones: a flag left from an earlier entry would put them all
    // first.
    c.NouvellesLignes = 0;
    // ClesGardees is forced on while filling, because the sort does nothing without it. What the
    // caller really asked for is read later from the parameter.
    c.Options = NormaliserOptionsSalles(static_cast<uint8_t>(options | O::ClesGardees));
    // Two conditions must meet for simple members to show: the caller allows them and the user has
    // unfolded the groups.
    if ((c.Options & O::MembresVoulus) && DeploiementSalles)
        c.Options |= O::MembresAffiches;
    // The former rows are freed before the room table is tested, so a call without an open table
    // leaves an empty content and not an outdated one.
    LibererContenuListeSalles(c);
    TSalle* s = Sal();
    if (s == nullptr)
        return;
    CreerLignes(c);
    XiPositionGuard garde(s);
    if (c.Options & (O::Selection | O::SecondeListe)) {
        TListeCardinaux selection{};
        InitialiserListeCardinaux(selection);
        SelectionSalles((c.Options & O::Selection) ? 1 : 2, selection);
        for (uint32_t i = 0; i < selection.Nombre; ++i) {
            const uint32_t salle = selection.Elements[i];
            if (!SalleExiste(salle))
                continue;
            uint32_t parent = 0;
            // The groups above are added unexpanded, just to give the room its place. For a room
            // in B inside A the rows are A at depth 0, B at 1 and, if simple members are shown,
            // the room at 2. The parent moves on even when no row was added.
            for (uint32_t g : ChaineDeGroupes(salle)) {
                AjouterLigne(c, g, parent, false);
                parent = g;
            }
            AjouterLigne(c, salle, parent, false);
        }
        LibererListeCardinaux(selection);
    } else {
        // Sorted by name: each room's key part is its name position, known before the sort.
        for (uint32_t salle : cadre::NumerosDansIndex(TableSalle, IndexNomSalles)) {
            // Only rooms outside any group start here; members are reached by expanding their
            // group and would otherwise stand at the top level too.
            if (!XiLireArticle(s, salle) || GroupeDeSallesDeSalle(salle) != 0)
                continue;
            // Groups pass in any case; simple rooms need their option.
            if (s->NombreDOccurences <= 1 && (c.Options & O::SallesSimples) == 0)
                continue;
            if ((c.Options & O::Extraites) && s->EstExtraite == 0)
                continue;
            if (NomSalleCouranteVide())
                continue;
            AjouterLigne(c, salle, 0, true);
        }
    }
    // The sort puts back the row cursor it finds, so a first row is made current before it runs.
    XiPremier(c.Lignes, IndexLignesSalles::Affichage);
    TrierContenuListeSalles(c, colonne);
    // The group rows were needed to build and order the list. When the caller does not keep them,
    // those that were not chosen themselves are now removed, and clearing the option makes later
    // sorts leave the rows alone.
    if ((options & O::ClesGardees) == 0) {
        c.Options &= static_cast<uint8_t>(~O::ClesGardees);
        // The source selection read once for every group row.
        TListeCardinaux source{};
        InitialiserListeCardinaux(source);
        // For the sources taken from the whole table the list stays empty, so every group row is
        // removed and the simple rooms remain.
        if (c.Options & (O::Selection | O::SecondeListe))
            SelectionSalles((c.Options & O::Selection) ? 1 : 2, source);
        // The row numbers are copied before the loop, since deleting while walking the index
        // itself would shift it.
        std::vector<uint32_t> numeros = cadre::NumerosDansIndex(c.Lignes, IndexLignesSalles::Affichage);
        for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
            uint32_t position = 0;
            if (XiLireArticle(c.Lignes, *it) && (c.Lignes->Genre & GenreLigneSalle::Groupe) &&
                !ChercherDansListeTriee(c.Lignes->Salle, source, position))
                XiSupprimer(c.Lignes);
        }
        LibererListeCardinaux(source);
    }
}

void LibererContenuListeSalles(TContenuListeSalles& c) { LibererLignes(c.Lignes); }

void TrierContenuListeSalles(TContenuListeSalles& c, uint8_t colonne)
{
    // The column is recorded even when the sort below cannot run.
    c.Colonne = colonne;
    TLigneSalle* h = c.Lignes;
    TSalle* s = Sal();
    if (h == nullptr || s == nullptr || (c.Options & OptionsListeSalles::ClesGardees) == 0)
        return;
    XiPositionGuard garde(s);
    XiPositionGuard gardeLignes(h);
    // In the order of addition: a group's key exists before the keys of its members.
    std::map<uint32_t, std::string> cles;
    // Index 0 is the order in which the rows were added.
    for (uint32_t numero : cadre::NumerosDansIndex(h, 0)) {
        if (!XiLireArticle(h, numero))
            continue;
        // Copied because later reads may change the buffer, while the kind, the parent and the
        // new-row flag are still needed.
        TLigneSalle ligne = *h;
        // The room must be current for the cell call below, which is told not to read it again.
        if (!XiLireArticle(s, ligne.Salle))
            continue;
        const TCelluleSalle cellule = CelluleSalle(c, colonne, false);
        const uint32_t position = XiPositionDeArticle(s, ligne.Salle, IndexNomSalles);
        std::string cle;
        std::string recherche = cellule.Texte;
        if (ligne.Genre & GenreLigneSalle::Attachee) {
            const uint32_t parent = ligne.Parent;
            // The parent's key becomes the start of the member's, which places the member right
            // after it. A parent key 00000000-labo-00000005 gives 00000000-labo-00000005-00000007
            // to the member at name position 7. Members follow the name order whatever the sorted
            // column.
            std::string pere = cles[parent];
            while (!pere.empty() && pere.back() == ' ')
                pere.pop_back();
            cle = pere + "-" + Hex8(position);
            // Without search text of its own, a member is not what typed text leads to.
            recherche.clear();
        } else {
            const bool nouvelle = ligne.Nouvelle != 0 && ligne.Genre == GenreLigneSalle::Simple;
            // Number first, then lowered text, then name position. A cell with value 30, text "30"
            // and name position 4 gives 0000001E-30-00000004. A new simple room uses 0 as number
            // until its entry has ended.
            cle = Hex8(static_cast<uint32_t>(nouvelle ? 0 : cellule.Valeur)) + "-" + Minuscules(cellule.Texte) + "-" +
                  Hex8(position);
            if (nouvelle)
                recherche.clear();
        }
        // Limits the key held in memory, which grows at each nesting level; EcrireCle then fits it
        // to the field.
        if (cle.size() > 512)
            cle.resize(512);
        const uint32_t salleLigne = ligne.Salle;
        // Kept for the rows below: a member looks up its parent's key by room number.
        cles[salleLigne] = cle;
        // The row is read again, so that the key is written into this row even if computing the
        // cell moved the cursor.
        XiLireArticle(h, numero);
        EcrireCle(*h, cle);
        cadre::PoserTexte(h->TexteRecherche, 0, sizeof h->TexteRecherche, recherche);
        XiModifier(h);
    }
}

// Brings existing rows into line with the rooms without a refill: rows go, or change parent and
// kind, but none is added and no sort key is computed.
void MettreAJourContenuListeSalles(TContenuListeSalles& c)
{
    TLigneSalle* h = c.Lignes;
    TSalle* s = Sal();
    if (h == nullptr || s == nullptr)
        return;
    XiPositionGuard garde(s);
    for (uint32_t numero : cadre::NumerosDansIndex(h, 0)) {
        if (!XiLireArticle(h, numero))
            continue;
        // The number is copied out because the calls below may use the row buffer for other rows.
        const uint32_t salle = h->Salle;
        if (!SalleExiste(salle)) {
            XiSupprimer(h);
            continue;
        }
        const uint32_t groupe = GroupeDeSallesDeSalle(salle);
        const bool estGroupe = Groupe(salle);
        uint32_t parent = h->Parent;
        uint8_t genre = h->Genre;
        if (groupe != 0) {
            const uint32_t ancien = h->Parent;
            bool existe = false;
            {
                // Looking for the old parent moves the row cursor; the guard and the read that
                // follows bring this row back into the buffer before it is changed or deleted.
                XiPositionGuard gardeLigne(h);
                existe = LignesSal::Chercher(h, ancien);
            }
            XiLireArticle(h, numero);
            // A row that stood alone before its room joined a group is removed and not moved under
            // it. So is a member whose former parent no longer has a row.
            if (!existe || ancien == salle) {
                XiSupprimer(h);
                continue;
            }
            parent = groupe;
            genre = estGroupe ? 3 : 2;
        } else {
            // A room that has left its group disappears from a list of extracted rooms; in the
            // other lists its row stays and becomes a top-level one.
            if ((h->Genre & GenreLigneSalle::Attachee) && (c.Options & OptionsListeSalles::Extraites)) {
                XiSupprimer(h);
                continue;
            }
            parent = salle;
            genre = estGroupe ? GenreLigneSalle::Groupe : GenreLigneSalle::Simple;
        }
        // Rows that have not changed are not written.
        if (parent != h->Parent || genre != h->Genre) {
            h->Parent = parent;
            h->Genre = genre;
            XiModifier(h);
        }
    }
    XiPremier(h, 0);
}

// Must come before the row is added: AjouterLigne copies this flag into the row, and the display
// index puts flagged rows first.
void MarquerNouvellesLignesSalles(TContenuListeSalles& c) { c.NouvellesLignes = 1; }

// Ends the time during which new rows stand first and edited rows keep their place: the flags and
// the pending sort are handed over together.
void TerminerEditionListeSalles()
{
    TContenuListeSalles& c = ContenuListeSalles;
    ReclasserLignesNouvelles(c.NouvellesLignes, c.Lignes, &TLigneSalle::Nouvelle, EtatTriListes().TriSallesEnAttente,
                             TrierListeSalles);
}

uint32_t NombreLignesSalles(const TContenuListeSalles& c) { return LignesSal::Nombre(c.Lignes); }

// Positions start at 1; 0 is refused like a position past the end. On success both the row and its
// room are current.
bool AccederLigneSalle(TContenuListeSalles& c, uint32_t ligne)
{
    if (c.Lignes == nullptr || ligne == 0 || !XiAllerALaPosition(c.Lignes, IndexLignesSalles::Affichage, ligne))
        return false;
    return AccederSalleDeLigne(c);
}

// Fails when no row is current or when the row's room no longer exists, so a true answer means
// that both records can be read.
bool AccederSalleDeLigne(TContenuListeSalles& c)
{
    TSalle* s = Sal();
    return c.Lignes != nullptr && s != nullptr && XiNumeroCourant(c.Lignes) != 0 && XiLireArticle(s, c.Lignes->Salle);
}

// Gives a copy, which stays valid whatever happens to the row buffer afterwards.
bool LigneSalleALaPosition(const TContenuListeSalles& c, uint32_t ligne, TLigneSalle& copie)
{
    return CopierLigneALaPosition(c.Lignes, ligne, IndexLignesSalles::Affichage, copie);
}

uint32_t SalleALaLigne(const TContenuListeSalles& c, uint32_t l) { return LignesSal::CodeALaPosition(c.Lignes, l); }
uint32_t PositionDeSalle(const TContenuListeSalles& c, uint32_t salle) { return LignesSal::PositionDuCode(c.Lignes, salle); }

// Searches the window's content alone. The typed text is put in the search field of the row
// buffer, and the row found is answered as a display position, not as a search position.
uint32_t ChercherLigneSalle(std::string_view texte)
{
    return PositionDuTexteTape(
        ContenuListeSalles.Lignes, IndexLignesSalles::Recherche, IndexLignesSalles::Affichage,
        [&](TLigneSalle& l) { cadre::PoserTexte(l.TexteRecherche, 0, sizeof l.TexteRecherche, texte); },
        // An attached room's row shows its parent's.
        [](TLigneSalle& l) { return (l.Genre & GenreLigneSalle::Attachee) == 0 || LignesSal::Chercher(&l, l.Parent); });
}

// Moves the cursors on purpose: when the room is found, its row and the room itself are left
// current. For a room outside any group the group answered is its own number.
bool LocaliserSalleDansContenu(TContenuListeSalles& contenu, uint32_t salle, uint32_t& groupe)
{
    TLigneSalle* h = contenu.Lignes;
    groupe = 0;
    if (h == nullptr || salle == 0)
        return false;
    const uint32_t ancienne = XiNumeroCourant(h);
    if (LignesSal::Chercher(h, salle)) {
        groupe = h->Parent;
        cadre::Chercher(TableSalle, h->Salle);
        return true;
    }
    // Not found: the row that was current comes back, with its room, and the group stays 0.
    XiRevenir(h, ancienne);
    if (XiNumeroCourant(h) != 0)
        cadre::Chercher(TableSalle, h->Salle);
    return false;
}

// Goes in pairs with DepilerPositionsSalles, which names the same two tables in the same order; a
// call without its counterpart would leave positions on the stack.
void EmpilerPositionsSalles(const TContenuListeSalles& contenu)
{
    EmpilerPositions({cadre::Handle(TableSalle), contenu.Lignes});
}

void DepilerPositionsSalles(const TContenuListeSalles& contenu)
{
    DepilerPositions({cadre::Handle(TableSalle), contenu.Lignes});
}

TCelluleSalle CelluleSalle(TContenuListeSalles& c, uint8_t colonne, bool relire)
{
    TSalle* s = Sal();
    TLigneSalle* h = c.Lignes;
    if (s == nullptr || h == nullptr || XiNumeroCourant(h) == 0)
        return {};
    // With `relire` the room is read from the row's number. The sort passes false because it has
    // just read it and would otherwise read each room twice.
    if (relire)
        return ModeleLignesSalles().Cellule(*h, colonne);
    // The caller has made the row's room current.
    TCelluleSalle r;
    const TColonneSalle* colonneSalle = ModeleLignesSalles().Colonne(colonne);
    if (colonneSalle == nullptr || colonneSalle->Cellule == nullptr)
        return r;
    XiPositionGuard garde(s);
    // Set just before the cell is computed, so that a cell which cannot be answered keeps the
    // defaults of its type. The cell function may then lock it.
    r.LectureSeule = false;
    colonneSalle->Cellule(*h, r);
    return r;
}

// Built at the first call and kept, so the reference stays valid for the whole run.
const std::vector<TColonneSalle>& ColonnesSalles()
{
    static const std::vector<TColonneSalle> table = ConstruireColonnesSalles();
    return table;
}

// Depends on the row given and not on the cursor of a row table, so it can serve any content. The
// room cursor is put back, and a deleted room gives a default cell.
TCelluleSalle TModeleLignesSalles::Cellule(const TLigneSalle& ligne, uint8_t colonne) const
{
    TCelluleSalle r;
    TSalle* s = Sal();
    const TColonneSalle* c = Colonne(colonne);
    if (s == nullptr || ligne.Salle == 0 || c == nullptr || c->Cellule == nullptr)
        return r;
    XiPositionGuard garde(s);
    if (!XiLireArticle(s, ligne.Salle))
        return r;
    r.LectureSeule = false;
    c->Cellule(ligne, r);
    return r;
}

TCelluleSalle TModeleLignesSalles::CelluleALaPosition(const TContenuListeSalles& contenu, uint32_t position,
                                                      uint8_t colonne) const
{
    // A position outside the list gives a default cell; the copy avoids working on the shared row
    // buffer.
    TLigneSalle copie{};
    return LigneSalleALaPosition(contenu, position, copie) ? Cellule(copie, colonne) : TCelluleSalle{};
}

const TModeleLignesSalles& ModeleLignesSalles() { return ModeleUniqueDuGenre<TModeleLignesSalles>(); }

TCelluleSalle CelluleSalleDeLigne(TContenuListeSalles& c, uint32_t ligne, uint8_t colonne)
{
    return ModeleLignesSalles().CelluleALaPosition(c, ligne, colonne);
}

// Empty without selection, the room's name for one, a general text for several.
std::string TexteFantomeSalles(const TListeCardinaux& selection)
{
    if (selection.Nombre == 0)
        return {};
    if (selection.Nombre == 1)
        return NomSalle(selection.Elements[0]);
    return TraduireCle("WinAffSalleselection");
}

// The callback looks at the Vide flag of the same column in other rows, so the entry can move on
// to a cell still to be filled.
int32_t ContinuerEditionSalles(TContenuListeSalles& c, uint32_t ligne, uint8_t colonne)
{
    return DecalageVersCelluleVide(ligne, NombreLignesSalles(c),
                                   [&](uint32_t l) { return CelluleSalleDeLigne(c, l, colonne).Vide; });
}

// `plusieurs` tells that a selected room is a group, not that several rooms are selected. A group
// inside another group sets that flag alone; `dansGroupe` is for simple members.
void DecrireSelectionSalles(const TListeCardinaux& selection, bool& plusieurs, bool& dansGroupe)
{
    plusieurs = dansGroupe = false;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        const uint32_t salle = selection.Elements[i];
        if (!SalleExiste(salle))
            continue;
        if (Groupe(salle))
            plusieurs = true;
        else if (GroupeDeSallesDeSalle(salle) != 0)
            dansGroupe = true;
    }
}

// ---- Entries ---------------------------------------------------------------------------------------------

TResultatSaisieSalle SaisirNomSalle(bool creation, const std::string& saisi)
{
    // Serves both creation and renaming. Faite means the base has changed, Refusee that a message
    // was shown, Ignoree that nothing happened.
    TSalle* s = Sal();
    if (s == nullptr || cadre::ModeConsultation())
        return TResultatSaisieSalle::Ignoree;
    // Trimmed before the tests, so a text made of blanks counts as empty and the comparison with
    // the present name ignores outer blanks.
    const std::string texte = RognerSaisie(saisi);
    if (texte.empty())
        return TResultatSaisieSalle::Ignoree;
    if (creation) {
        if (!CreerSalle(texte)) {
            Informer(TraduireCle("FicRessoNomDejaDansListe"));
            return TResultatSaisieSalle::Refusee;
        }
        // A created room is extracted at once; a list of extracted rooms would otherwise leave it
        // out at its next fill.
        FixerSalleCouranteExtraite(true);
        MarquerBaseModifiee();
        TContenuListeSalles& c = ContenuListeSalles;
        // Set before the row is added, which takes its new-row flag from the content.
        MarquerNouvellesLignesSalles(c);
        if (c.Lignes != nullptr)
            AjouterLigne(c, SalleCourante(), 0, false);
        // The row was added without keys; the sort writes them, and the flag still holds the row
        // at the top.
        TrierListeSalles(0, true, true);
        // The list takes the new row at once (it stays first until the entry ends).
        if (const auto& a = CrochetsDeLaListeSalles().ActualiserListe)
            a();
        return TResultatSaisieSalle::Faite;
    }
    if (SalleCourante() == 0 || NomSalleCouranteVide())
        return TResultatSaisieSalle::Ignoree;
    if (texte == NomSalleCourante())
        return TResultatSaisieSalle::Ignoree;
    // The name is looked up first, so one that is already taken is refused before any change is
    // tried.
    if (SalleDeNom(texte) != 0 || !ModifierNomSalleCourante(texte)) {
        Informer(TraduireCle("FicRessoNomDejaDansListe"));
        return TResultatSaisieSalle::Refusee;
    }
    MarquerBaseModifiee();
    TriEnAttenteSi(ColonneSalle::Nom);
    ActualiserSurPlace();
    return TResultatSaisieSalle::Faite;
}

namespace aff_salles {

// An in-place entry on the current room, not the placeholder, out of consultation: `verifier` may refuse it
// or leave it (any answer but Faite), `modifier` makes it (its failure told); then the base marked, the sort on
// `colonne` pending, a change of the number of rooms followed, and the lists shown again.
template <class Verifier, class Modifier>
TResultatSaisieSalle SaisieSalleCourante(uint8_t colonne, Verifier verifier, Modifier modifier, bool nombre = false)
{
    // The number is kept so that a failure can be reported on the right room, whatever is current
    // after the change.
    const uint32_t salle = SalleCourante();
    if (salle == 0 || NomSalleCouranteVide() || cadre::ModeConsultation())
        return TResultatSaisieSalle::Ignoree;
    // The check comes before any change: a refusal or an entry to ignore goes back to the caller
    // with nothing modified or marked.
    if (const TResultatSaisieSalle avis = verifier(salle); avis != TResultatSaisieSalle::Faite)
        return avis;
    if (!modifier()) {
        SignalerEchecModificationSalle(salle);
        return TResultatSaisieSalle::Echouee;
    }
    MarquerBaseModifiee();
    TriEnAttenteSi(colonne);
    if (nombre)
        SuivreModificationSalle(salle, true);
    ActualiserSurPlace();
    return TResultatSaisieSalle::Faite;
}

// For the columns whose value needs no check; the entry goes straight to the change.
TResultatSaisieSalle SansVerification(uint32_t) { return TResultatSaisieSalle::Faite; }

// An entry in a room's row: the room made current first.
template <class Saisir>
TResultatSaisieSalle SaisieSurSalle(uint32_t salle, Saisir saisir)
{
    // The entry functions work on the current room, hence this step. The room that was current
    // before is not put back.
    cadre::Chercher(TableSalle, salle);
    return saisir();
}

} // namespace aff_salles

TResultatSaisieSalle SaisirSiteSalle(uint32_t site)
{
    return SaisieSalleCourante(ColonneSalle::Site, SansVerification,
                               [site] { return ModifierSiteSalleCourante(site); });
}

bool VerifierCapaciteSalleCourante(int32_t capacite)
{
    const uint32_t salle = SalleCourante();
    int32_t limite = 0;
    const int32_t code = VerifierCapaciteSalle(salle, capacite, limite);
    // For the capacity 1 is the only agreement, unlike the number of rooms, which has several.
    // Codes 2 and 3 are explained to the user; the others refuse without a message.
    if (code == 1)
        return true;
    if (code == 2 || code == 3)
        Informer(TexteRefusCapacite(code, NomSalle(salle), limite, true),
                 TraduireCle("WinAffSalleModificationImpossible"));
    return false;
}

TResultatSaisieSalle SaisirCapaciteSalle(int32_t capacite)
{
    return SaisieSalleCourante(
        ColonneSalle::Capacite,
        [capacite](uint32_t) {
            return VerifierCapaciteSalleCourante(capacite) ? TResultatSaisieSalle::Faite
                                                           : TResultatSaisieSalle::Refusee;
        },
        [capacite] { return ModifierCapaciteSalleCourante(capacite); });
}

// Shows the reason itself, so the caller has only to pass the refusal on.
bool VerifierNombreSallesCourante(uint32_t nombre)
{
    const uint32_t salle = SalleCourante();
    uint32_t limite = 0;
    std::string texte;
    const int32_t code = VerifierNombreDOccurencesSalle(salle, nombre, limite, texte);
    if (CodeNombreAccepte(code))
        return true;
    Informer(TexteRefusNombre(code, NomSalle(salle), limite, texte), TraduireCle("WinAffSalleModificationImpossible"));
    return false;
}

TResultatSaisieSalle SaisirNombreSalles(uint32_t nombre)
{
    return SaisieSalleCourante(
        ColonneSalle::Nombre,
        [nombre](uint32_t salle) {
            // The count of a simple room inside a group cannot be entered; as its cell is
            // read-only, the attempt is ignored without a message.
            if (!Groupe(salle) && GroupeDeSallesDeSalle(salle) != 0)
                return TResultatSaisieSalle::Ignoree;
            return VerifierNombreSallesCourante(nombre) ? TResultatSaisieSalle::Faite : TResultatSaisieSalle::Refusee;
        },
        [nombre] { return ModifierNombreDOccurencesSalleCourante(nombre); }, true);
}

TResultatSaisieSalle SaisirInfosSalle(const std::string& texte)
{
    return SaisieSalleCourante(ColonneSalle::Infos, SansVerification,
                               [&texte] { return ModifierInfosSalleCourante(RognerSaisie(texte)); });
}

// These four variants take a room number: they make that room current and then run the entry of
// the same name, with the same checks and answers.
TResultatSaisieSalle SaisirSiteSalle(uint32_t salle, uint32_t site)
{
    return SaisieSurSalle(salle, [site] { return SaisirSiteSalle(site); });
}

TResultatSaisieSalle SaisirCapaciteSalle(uint32_t salle, int32_t capacite)
{
    return SaisieSurSalle(salle, [capacite] { return SaisirCapaciteSalle(capacite); });
}

TResultatSaisieSalle SaisirNombreSalles(uint32_t salle, uint32_t nombre)
{
    return SaisieSurSalle(salle, [nombre] { return SaisirNombreSalles(nombre); });
}

TResultatSaisieSalle SaisirInfosSalle(uint32_t salle, const std::string& texte)
{
    return SaisieSurSalle(salle, [&texte] { return SaisirInfosSalle(texte); });
}

// A room that has disappeared has no name left to show, so it gets a text of its own.
void SignalerEchecModificationSalle(uint32_t salle)
{
    if (!SalleExiste(salle))
        Informer(TraduireCle("WinAffSalleEchecModificationSalleEffacee"));
    else
        Informer(TraduireCleFormat("WinAffSalleEchecModificationSalleCourante_S", {NomSalle(salle)}));
}

// ---- Deletion --------------------------------------------------------------------------------------------

void SupprimerSallesSelectionnees()
{
    TSalle* s = Sal();
    if (s == nullptr || cadre::ModeConsultation())
        return;
    XiPositionGuard garde(s);
    // The rows the list shows selected, not the secondary selection, which differs when the selection is
    // not followed.
    TListeCardinaux choisies{};
    InitialiserListeCardinaux(choisies);
    if (const auto& l = CrochetsDeLaListeSalles().LignesSelectionnees)
        l(choisies);
    TListeCardinaux salles{}, groupes{};
    // Rooms and groups are sorted into two lists because refusals, questions and errors are worded
    // differently and because a group's members need care of their own.
    InitialiserListeCardinaux(salles);
    InitialiserListeCardinaux(groupes);
    for (uint32_t i = 0; i < choisies.Nombre; ++i)
        if (SalleExiste(choisies.Elements[i]))
            AjouterDansListeTrieeSansDoublon(choisies.Elements[i], Groupe(choisies.Elements[i]) ? groupes : salles);
    LibererListeCardinaux(choisies);
    uint32_t bitsSalles = 0, bitsGroupes = 0;
    std::string nomSalle, nomGroupe;
    // After these two calls the lists hold only what may be deleted; the refused ones survive as
    // counts, last name and uses.
    const uint32_t refusSalles = FiltrerUtilisees(salles, bitsSalles, nomSalle);
    const uint32_t refusGroupes = FiltrerUtilisees(groupes, bitsGroupes, nomGroupe);
    const std::string texteSalles = TexteRefus(refusSalles, salles.Nombre, bitsSalles, nomSalle, false);
    const std::string texteGroupes = TexteRefus(refusGroupes, groupes.Nombre, bitsGroupes, nomGroupe, true);
    std::string texte = texteSalles;
    if (!texteSalles.empty() && !texteGroupes.empty())
        texte += "\\crlf\\";
    texte += texteGroupes;
    const uint32_t restants = salles.Nombre + groupes.Nombre;
    bool confirme = false;
    if (restants == 0) {
        // An empty text means that nothing was selected, in which case no message appears.
        if (!texte.empty())
            Informer(texte, TraduireCle("WinAffProfesseurSuppressionImpossible"));
    } else {
        // Noted before the question is added to the text: it selects the wording about the other
        // rooms instead of the one about several.
        const bool refus = !texte.empty();
        if (refus)
            texte += "\\crlf\\";
        if (restants == 1)
            texte += salles.Nombre == 1
                         ? TraduireCleFormat("WinAffSalleConfirmationSuppressionUneSalle_S", {NomSalle(salles.Elements[0])})
                         : TraduireCleFormat("WinAffSalleConfirmationSuppressionUnGroupeDeSalles_S",
                                             {NomSalle(groupes.Elements[0])});
        else {
            const char* quoi = groupes.Nombre == 0 ? "Salles" : salles.Nombre == 0 ? "GroupesDeSalles" : "SallesEtGroupesDeSalles";
            texte += TraduireCleFormat(std::string("WinAffSalleConfirmationSuppression") + (refus ? "Autres" : "Plusieurs") +
                                           quoi + "_D",
                                       {int32_t(restants)});
        }
        confirme = Boite(texte, "", BoutonsMessage::Oui | BoutonsMessage::Non, GenreMessageConfirmation) ==
                   ResultatMessage::Oui;
    }
    if (confirme) {
        SupprimerSallesDuTableau(salles);
        // The members must be gathered while the groups still exist, since the links to them go
        // with the groups.
        TListeCardinaux membres{};
        InitialiserListeCardinaux(membres);
        for (uint32_t i = 0; i < groupes.Nombre; ++i)
            CollecterMembres(groupes.Elements[i], membres);
        // Sub-groups chosen for deletion are not members to keep. With G holding A, B and H, H
        // holding C, and both G and H chosen, A, B and C remain.
        RetirerListeDeListeTriee(groupes, membres);
        SupprimerSallesDuTableau(groupes);
        // The list now holds the groups that could not be deleted. Their members still belong to
        // them and must not be extracted on their own.
        for (uint32_t i = 0; i < groupes.Nombre; ++i) {
            TListeCardinaux gardes{};
            InitialiserListeCardinaux(gardes);
            CollecterMembres(groupes.Elements[i], gardes);
            RetirerListeDeListeTriee(gardes, membres);
            LibererListeCardinaux(gardes);
        }
        // The rooms of a deleted group appear in the lists.
        for (uint32_t i = 0; i < membres.Nombre; ++i)
            FixerSalleExtraite(membres.Elements[i], true);
        LibererListeCardinaux(membres);
        MarquerBaseModifiee();
        // Both lists now hold what resisted deletion, so their sum is the number of failures.
        const uint32_t restees = salles.Nombre + groupes.Nombre;
        if (restees > 0) {
            TListeCardinaux toutes{};
            InitialiserListeCardinaux(toutes);
            // Merged into one list because the selection hook takes rooms and groups together.
            FusionnerListesTriees(salles, toutes);
            FusionnerListesTriees(groupes, toutes);
            if (const auto& sel = CrochetsDeLaListeSalles().Selectionner)
                sel(toutes);
            LibererListeCardinaux(toutes);
            std::string erreur;
            if (restees == 1)
                erreur = salles.Nombre == 1
                             ? TraduireCleFormat("WinAffSalleErreurSuppressionUneSalle_S", {NomSalle(salles.Elements[0])})
                             : TraduireCleFormat("WinAffSalleErreurSuppressionUnGroupeDeSalles_S",
                                                 {NomSalle(groupes.Elements[0])});
            else if (salles.Nombre == 0)
                erreur = TraduireCleFormat("WinAffSalleErreurSuppressionPlusieursGroupesDeSalles_D", {int32_t(restees)});
            else if (groupes.Nombre > 0)
                erreur = TraduireCleFormat("WinAffSalleErreurSuppressionPlusieursSallesEtGroupesDeSalles_D",
                                           {int32_t(restees)});
            else
                erreur = TraduireCleFormat("WinAffSalleErreurSuppressionPlusieursSalles_D", {int32_t(restees)});
            Informer(erreur);
        }
    }
    LibererListeCardinaux(salles);
    LibererListeCardinaux(groupes);
    // The refresh waits until the messages are closed and the lists freed, and is skipped when the
    // user declined.
    if (confirme) {
        ActualiserComplet();
        if (const auto& a = CrochetsDeLaListeSalles().ActualiserListe)
            a();
    }
}

// ---- Batch changes ---------------------------------------------------------------------------------------

void OrdonnerSallesPourCapacite(TListeCardinaux& salles, int32_t capacite)
{
    // Orders a group and its members for the backward walk of ModifierSalles: a growing room is
    // met before its groups, any other room after them. Rooms without a group in the list are not
    // moved for their own sake.
    std::vector<uint32_t> tableau(salles.Elements, salles.Elements + salles.Nombre);
    // The loop runs over a copy because the working list is rearranged on the way; a move there
    // could make it skip a room or meet one twice.
    const std::vector<uint32_t> ordre = tableau;
    for (uint32_t salle : ordre) {
        if (!SalleExiste(salle))
            continue;
        auto position = static_cast<size_t>(std::find(tableau.begin(), tableau.end(), salle) - tableau.begin());
        const int32_t actuelle = CapaciteSalle(salle);
        // A capacity of 0 means no limit, so a room going from 0 to a number is not growing.
        const bool grandit = actuelle != 0 && actuelle < capacite;
        // One walk of the chain per room.
        for (uint32_t groupe : ChaineDeGroupes(salle)) {
            const auto it = std::find(tableau.begin(), tableau.end(), groupe);
            if (it == tableau.end())
                continue;
            const auto g = static_cast<size_t>(it - tableau.begin());
            // Growing with the list G, R: G stands before R, so R takes its place and the list
            // becomes R, G. It is written back reversed as G, R, and a walk from the end meets R
            // first.
            if ((grandit && g < position) || (!grandit && g > position)) {
                tableau.erase(tableau.begin() + static_cast<std::ptrdiff_t>(position));
                tableau.insert(tableau.begin() + static_cast<std::ptrdiff_t>(g), salle);
                position = g;
            }
        }
    }
    // The list is rebuilt in reverse because its reader starts from the last element.
    ReinitialiserListeCardinaux(salles);
    for (auto it = tableau.rbegin(); it != tableau.rend(); ++it)
        AjouterEnFinDeListe(*it, salles);
}

void ModifierCapaciteSalles(TListeCardinaux& salles, int32_t capacite) { ModifierSalles(salles, true, capacite); }

// The count goes through the signed value shared with the capacity and is converted back where it
// is used.
void ModifierNombreSalles(TListeCardinaux& salles, uint32_t nombre)
{
    ModifierSalles(salles, false, static_cast<int32_t>(nombre));
}

// ---- Extraction ------------------------------------------------------------------------------------------

bool FixerSalleCouranteExtraite(bool extraite)
{
    return FixerMarqueCourante(Sal(), &TSalle::EstExtraite, extraite, NomSalleCouranteVide,
                               [extraite] { return FixerEstExtraiteSalleCourante(extraite); });
}

bool FixerSalleExtraite(uint32_t salle, bool extraite)
{
    // Reads the room by number before setting its mark; false is the answer planned for a room
    // that cannot be read.
    return SurArticleLu(Sal(), salle, false, [&] { return FixerSalleCouranteExtraite(extraite); });
}

bool SalleExtraite(uint32_t salle)
{
    TSalle* s = Sal();
    if (s == nullptr)
        return false;
    XiPositionGuard garde(s);
    // A member does not carry the mark itself, so the outermost group answers for it. For C in H
    // in G, G's mark is read; a room outside any group answers for itself.
    const uint32_t racine = GroupeDeSallesRacine(salle);
    return XiLireArticle(s, racine != 0 ? racine : salle) && s->EstExtraite != 0;
}

bool SalleCouranteExtraite() { return SalleExtraite(SalleCourante()); }

void ExtraireSalles(uint8_t mode, bool actualiser)
{
    // A room of a group of rooms is never extracted on its own; the placeholder is left alone.
    const bool faite = ExtraireGenreSelonLeMode(
        Sal(), &TSalle::EstExtraite, mode, [](TListeCardinaux& choisies) { SelectionSalles(1, choisies); },
        [](uint32_t salle) { return salle; },
        [](bool extraite) {
            // A member of a group gets false even when extraction is asked for: it is shown
            // through its group.
            if (!NomSalleCouranteVide())
                FixerSalleCouranteExtraite(GroupeDeSallesDeSalle(SalleCourante()) == 0 && extraite);
        });
    if (faite && actualiser)
        ActualiserComplet();
}

void FixerSallesExtraites(const TListeCardinaux& salles, bool extraite)
{
    for (uint32_t i = 0; i < salles.Nombre; ++i) {
        const uint32_t salle = salles.Elements[i];
        // For a member the mark goes to the groups above it, at each level, and its own is
        // cleared. Without a group the room takes the mark directly.
        const std::vector<uint32_t> chaine = ChaineDeGroupes(salle);
        if (chaine.empty()) {
            FixerSalleExtraite(salle, extraite);
            continue;
        }
        FixerSalleExtraite(salle, false);
        for (uint32_t g : chaine)
            FixerSalleExtraite(g, extraite);
    }
}

// Counts entries of the list, not physical rooms: groups at any level and rooms outside groups
// enter the total, simple members do not.
void CompteursSalles(int32_t& total, int32_t& affiches)
{
    total = affiches = 0;
    TSalle* s = Sal();
    if (s == nullptr)
        return;
    XiPositionGuard garde(s);
    for (uint32_t salle : cadre::NumerosDansIndex(TableSalle, 0)) {
        if (!XiLireArticle(s, salle) || NomSalleCouranteVide())
            continue;
        const bool groupe = s->NombreDOccurences > 1;
        if (groupe || GroupeDeSallesDeSalle(salle) == 0)
            ++total;
        // A sub-group counts as shown when its outermost group is extracted. With G extracted,
        // holding sub-group H and simple rooms A and B, both counters reach 2.
        if (s->EstExtraite != 0 || (groupe && SalleExtraite(salle)))
            ++affiches;
    }
}

// Connects the rooms to the shared sort and column services; until it has run, a sort request for
// this kind does not reach TrierContenuSal.
void InscrireWinAffSalle()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesTrisContenus().Salles = TrierContenuSal;
    InscrireTableColonnesDuGenre(GenreListeColonnes::Salles, ColonnesSalles());
}
