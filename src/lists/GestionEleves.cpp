/*
 * Switches student management on and off and keeps the links between class parts consistent with
 * the students they share. Switching on first detects the pairs of unlinked parts with students in
 * common, has them settled through a hook, and only then deletes delegates and entered numbers.
 * Settling a pair either removes students from a part or restores the link, which can alter groups
 * and courses; those changes are gathered in the object that Active points to and reported at the
 * end. The remaining functions work on the parts of the class list's selection, to reset their
 * links or remove their students. Interface actions go through hooks that may be empty, so they
 * are tested before being called.
 */
#include "lists/GestionEleves.h"

#include "lists/ElevesEtLiens.h"
#include "lists/LiensParties.h"
#include "lists/LignesListe.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffGroupe.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <memory>
#include <tuple>

CrochetsGestionEleves& CrochetsDeLaGestionEleves()
{
    static CrochetsGestionEleves crochets;
    return crochets;
}

namespace gestion_eleves {

constexpr uint8_t GClasse = 2, GPartie = 3;
// Bits, not ranks: part 1 is bit value 2, part 2 is bit value 1, and Deux is their union. Sorting
// on them puts the students of part 2 alone first, then those of part 1 alone, then those in both.
constexpr uint8_t Partie1 = 2, Partie2 = 1, Deux = 3;
const std::string Crlf = "\n";

// Borrowed pointer to the object owned by ActiverGestionEleves while it runs; null the rest of the
// time, so users must test it.
TGestionEleve* Active = nullptr;

// Keeps the vector sorted and free of duplicates, which Contient and the set intersections below
// depend on. A vector filled in another way must be sorted before it is passed to them.
void Inserer(std::vector<uint32_t>& v, uint32_t n)
{
    const auto it = std::lower_bound(v.begin(), v.end(), n);
    if (it == v.end() || *it != n)
        v.insert(it, n);
}

bool Contient(const std::vector<uint32_t>& v, uint32_t n) { return std::binary_search(v.begin(), v.end(), n); }

// Shown at once: a box only queued answers Cancel, and the question would be taken as refused unseen.
bool Question(const std::string& texte, bool toujours)
{
    // With toujours the box is requested even if the user has turned confirmations off. Any answer
    // other than Yes counts as a refusal.
    return AfficherMessage(toujours || PreferencesUtilisateur().AfficherConfirmations, texte, std::string(), true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui;
}

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::OK, 3 /* information */);
}

// The students of a part, sorted, read once.
std::vector<uint32_t> ElevesDePartie(uint32_t partie)
{
    std::vector<uint32_t> eleves;
    void* r = cadre::Handle(TableRelationRessourceEleve);
    if (!r)
        return eleves;
    // The walk moves the table's current record, which is also the buffer read through r, hence
    // the guard on its position.
    XiPositionGuard garde(r);
    ParcourirElevesDePartie(partie, [&] {
        eleves.push_back(uint32_t(static_cast<const TRelationRessourceEleve*>(r)->Eleve));
        return false;
    });
    // Detecter intersects these lists and searches their intersections, both of which need sorted
    // input.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    return eleves;
}

std::vector<uint32_t> GroupesDePartie(uint32_t partie)
{
    std::vector<uint32_t> groupes;
    void* g = cadre::Handle(groupes::TableGroupe);
    if (!g)
        return groupes;
    XiPositionGuard position(g);
    ParcourirGroupesDeComposante(GPartie, partie, [&] {
        // The number comes from the group table's own current record, which the walk over the
        // part's relations positions.
        Inserer(groupes, XiNumeroCourant(g));
        return false;
    });
    return groupes;
}

std::vector<uint32_t> CoursDePartie(uint32_t partie)
{
    std::vector<uint32_t> cours;
    TCours* h = static_cast<TCours*>(cadre::Handle(TableCours));
    if (!h)
        return cours;
    XiPositionGuard position(h);
    ParcourirCoursDeRessourceParStatuts(GPartie, partie, TousStatutsCours, TypeDomaineHebdomadaire::Toutes(), {}, [&] {
        Inserer(cours, XiNumeroCourant(h));
        return 0;
    });
    return cours;
}

// Asked in both directions, so a link recorded one way only still counts.
bool PartieLiee(uint32_t a, uint32_t b) { return PartiesDeClasseLiees(a, b) || PartiesDeClasseLiees(b, a); }

void Actualiser() { ActualiserAffichagesListes(1); }

void AfficherAffichage(const char* onglet)
{
    if (const auto& a = CrochetsDeLaGestionEleves().AfficherAffichage)
        a("VOK", onglet);
}

// A box with a check box; without the interface, the plain box (the check box left unticked).
int32_t ConfirmerAvecCase(const std::string& texte, const std::string& caseACocher, bool& coche)
{
    if (const auto& c = CrochetsDeLaGestionEleves().ConfirmerAvecCase)
        return c(texte, caseACocher, coche);
    // Written on this path too, so the caller reads a defined value and takes the box as unticked.
    coche = false;
    return AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0);
}

void InformerAvecCase(const std::string& texte, const std::string& caseACocher, bool& coche)
{
    if (const auto& i = CrochetsDeLaGestionEleves().InformerAvecCase)
        return i(texte, caseACocher, coche);
    coche = false;
    Informer(texte);
}

std::string Compte(size_t n, const char* aucun, const char* un, const char* plusieurs)
{
    // Zero and one have their own sentences; the number is inserted only from two upwards.
    if (n == 0)
        return TraduireCle(aucun);
    if (n == 1)
        return TraduireCle(un);
    return TraduireCleFormat(plusieurs, {int64_t(n)});
}

// A restored link between two parts of a pair: the groups holding both lose part 2, the courses of part 1
// lose part 2 and those in conflict with it are unplaced, then the link is made compulsory (optional when
// no student is left in both parts).
void RetablirLien(uint32_t p1, uint32_t p2)
{
    // May be null: the changes below are then still made, but not recorded for the report.
    TGestionEleve* g = Active;
    void* hg = cadre::Handle(groupes::TableGroupe);
    void* hrg = cadre::Handle(TableRelationGroupeComposante);
    if (hg && hrg) {
        XiPositionGuard gardeG(hg), gardeR(hrg);
        // The group list is complete before the first deletion. The order of the tests matters:
        // the search makes the relation current, and the deletion that follows acts on that
        // current relation.
        for (uint32_t groupe : GroupesDePartie(p1))
            if (EstComposanteDuGroupe(groupe, GPartie, p2) && ChercherRelationGroupeComposante(groupe, p2, GPartie) &&
                SupprimerRelationGroupeComposanteCourante(false) && g)
                Inserer(g->GroupesModifies, groupe);
    }
    TCours* h = static_cast<TCours*>(cadre::Handle(TableCours));
    void* hr = cadre::Handle(TableRelationCoursRessource);
    if (h && hr) {
        XiPositionGuard gardeC(h), gardeR(hr);
        // Taken before part 2 is removed from anything, and used by both loops below, so the
        // second one also sees the courses the first has changed.
        const std::vector<uint32_t> cours = CoursDePartie(p1);
        for (uint32_t c : cours) {
            // Relation numbers are collected during the walk and deleted after it, so that the
            // walk does not run over records being removed.
            std::vector<uint32_t> relations;
            ParcourirRelationsDuCours(c, [&] {
                const auto* r = static_cast<const TRelationCoursRessource*>(hr);
                if (r->GenreRessource == GPartie && r->Ressource == p2)
                    relations.push_back(XiNumeroCourant(hr));
                return 0;
            }, TypeDomaineHebdomadaire::Toutes());
            bool retire = false;
            for (uint32_t relation : relations)
                retire = SupprimerRelationCoursRessource(relation) || retire;
            // The course is read again because its kinship is needed after the deletions. A child
            // course loses the part like the others but is not listed as modified.
            if (retire && g && XiLireArticle(h, c) && h->Parente != ParenteCours::Fils)
                Inserer(g->CoursModifies, c);
        }
        const auto& depositionner = CrochetsDeLaGestionEleves().DepositionnerCoursCourant;
        // Only teaching courses simultaneous with part 2 are unplaced. The course is read a second
        // time because the hook works on the current course, which the conflict test may have left
        // elsewhere. The recorder is tested last, so its absence does not prevent the unplacing.
        for (uint32_t c : cours)
            if (XiLireArticle(h, c) && h->StatutCours == StatutCours::Enseignement && CoursCourantSimultaneAPartie(p2) &&
                XiLireArticle(h, c) && depositionner && depositionner() && g)
                Inserer(g->CoursDepositionnes, c);
    }
    if (ClasseDePartie(p1) == ClasseDePartie(p2))
        LierPartiesObligatoirement(p1, p2);
    // Counted on the students as they are now, so Valider must finish its removals before calling
    // this. The flag is cleared in both directions of the link.
    if (NombreDElevesCommunsAuxParties(p1, p2) == 0) {
        ModifierObligatoirePartiesDeClasse(p1, p2, false);
        ModifierObligatoirePartiesDeClasse(p2, p1, false);
    }
}

} // namespace gestion_eleves
namespace ge = gestion_eleves;

TGestionEleve* GestionEleveActive() { return ge::Active; }

std::string TGestionEleve::Bilan() const
{
    return TraduireCle("WinAffEleveCoherenceGestionEleve") + ge::Crlf +
           ge::Compte(CoursDepositionnes.size(), "WinAffEleveAucunCoursDepositionne", "WinAffEleveUnCoursDepositionne",
                      "WinAffEleveNbCoursDepositionnes_D") +
           ge::Crlf +
           ge::Compte(CoursModifies.size(), "WinAffEleveAucunCoursModifie", "WinAffEleveUnCoursModifie",
                      "WinAffEleveNbCoursModifies_D") +
           ge::Crlf +
           ge::Compte(GroupesModifies.size(), "WinAffEleveAucunGroupeModifie", "WinAffEleveUnGroupeModifie",
                      "WinAffEleveNbGroupesModifies_D");
}

// ---- Pairs of parts with students in common --------------------------------------------------------------

bool TPartiesElevesEnCommun::Detecter()
{
    // Starts afresh from the base, so choices made on earlier rows are lost. Each student entry
    // refers to its row by index in FLignes, which is why rows are only appended while the list is
    // being built.
    FLignes.clear();
    FEleves.clear();
    void* hc = cadre::Handle(TableClasse);
    if (!hc || !cadre::Handle(TablePartieDeClasse))
        return false;
    const uint32_t sansNom = ClasseSansNom(), partieSansNom = PartieDeClasseSansNom();
    for (uint32_t classe : cadre::NumerosDansIndex(TableClasse, 0)) {
        if (classe == sansNom)
            continue;
        std::vector<uint32_t> parties = PartiesDeLaClasse(classe);
        parties.erase(std::remove(parties.begin(), parties.end(), partieSansNom), parties.end());
        if (parties.size() < 2)
            continue;
        // One sorted list per part, at the same index as in parties: with four parts, four reads
        // serve the six pairs.
        std::vector<std::vector<uint32_t>> eleves;
        eleves.reserve(parties.size());
        for (uint32_t p : parties)
            eleves.push_back(ge::ElevesDePartie(p));
        bool ligneClasse = false;
        for (size_t i = 0; i < parties.size(); ++i)
            for (size_t j = i + 1; j < parties.size(); ++j) {
                // Linked parts may share students; only unlinked ones are a conflict to settle.
                if (PartiesDeClasseLiees(parties[i], parties[j]))
                    continue;
                const auto& ei = eleves[i];
                const auto& ej = eleves[j];
                std::vector<uint32_t> communs;
                std::set_intersection(ei.begin(), ei.end(), ej.begin(), ej.end(), std::back_inserter(communs));
                if (communs.empty())
                    continue;
                // The class heading is added with its first conflicting pair, so a class without
                // conflict shows no row.
                if (!ligneClasse) {
                    Ligne l;
                    l.Classe = classe;
                    FLignes.push_back(l);
                    ligneClasse = true;
                }
                // Etat starts at 1, students still in common. It becomes 0 when the choices leave
                // none, and 2 when the user asks for the link to be restored instead.
                Ligne l{classe, PartitionDePartie(parties[i]), parties[i], PartitionDePartie(parties[j]), parties[j], 1};
                FLignes.push_back(l);
                const size_t ligne = FLignes.size() - 1;
                // Start of this pair's block, so that the sort below leaves the blocks of earlier
                // rows alone. With part 1 holding 4, 7, 9 and part 2 holding 7, 8, the block ends
                // up as 8 (part 2), 4 and 9 (part 1), 7 (both).
                const size_t debut = FEleves.size();
                for (uint32_t e : ej)
                    if (!ge::Contient(communs, e))
                        FEleves.push_back({ligne, ge::Partie2, e, ge::Partie2});
                for (uint32_t e : ei)
                    if (!ge::Contient(communs, e))
                        FEleves.push_back({ligne, ge::Partie1, e, ge::Partie1});
                for (uint32_t e : communs)
                    FEleves.push_back({ligne, ge::Deux, e, ge::Deux});
                std::sort(FEleves.begin() + std::ptrdiff_t(debut), FEleves.end(), [](const ElevePaire& a, const ElevePaire& b) {
                    return std::tie(a.Appartenance, a.Eleve) < std::tie(b.Appartenance, b.Eleve);
                });
            }
    }
    return !FLignes.empty();
}

std::vector<TPartiesElevesEnCommun::ElevePaire> TPartiesElevesEnCommun::ElevesDeLaLigne(size_t ligne) const
{
    std::vector<ElevePaire> v;
    for (const ElevePaire& e : FEleves)
        if (e.Ligne == ligne)
            v.push_back(e);
    return v;
}

uint32_t TPartiesElevesEnCommun::NombreElevesCommuns(size_t ligne) const
{
    // Counts the current choices, not the membership read from the base, so the figure drops as
    // students are taken out of a part.
    return uint32_t(std::count_if(FEleves.begin(), FEleves.end(),
                                  [&](const ElevePaire& e) { return e.Ligne == ligne && e.Choix == ge::Deux; }));
}

uint32_t TPartiesElevesEnCommun::NombreEleves(size_t ligne) const
{
    return uint32_t(std::count_if(FEleves.begin(), FEleves.end(), [&](const ElevePaire& e) { return e.Ligne == ligne; }));
}

void TPartiesElevesEnCommun::RecalculerEtat(size_t ligne)
{
    Ligne& l = FLignes[ligne];
    const bool communs = NombreElevesCommuns(ligne) != 0;
    // Moves between 0 and 1 only: a row at 2, link to restore, keeps that decision whatever
    // happens to its students.
    if (l.Etat == 1 && !communs)
        l.Etat = 0;
    else if (l.Etat == 0 && communs)
        l.Etat = 1;
}

bool TPartiesElevesEnCommun::BasculerEleve(size_t ligne, uint32_t eleve, int32_t partie)
{
    // partie is a rank, 1 or 2, not one of the membership bits; it is translated below.
    if (ligne >= FLignes.size() || FLignes[ligne].EstClasse() || (partie != 1 && partie != 2))
        return false;
    const auto cible = std::find_if(FEleves.begin(), FEleves.end(), [&](const ElevePaire& e) {
        // Only a student who is in both parts in the base can be toggled; the others are shown for
        // information.
        return e.Ligne == ligne && e.Eleve == eleve && e.Appartenance == ge::Deux;
    });
    if (cible == FEleves.end())
        return false;
    const Ligne& l = FLignes[ligne];
    const uint32_t p = partie == 1 ? l.Partie1 : l.Partie2;
    // The student's place in that part as the pair shows it; the other pairs of the part follow it.
    const uint8_t bit = partie == 1 ? ge::Partie1 : ge::Partie2;
    // The direction is decided once, on the clicked row, then imposed on the other rows. Example:
    // choice 3 with partie 1 has bit 2 set, so the bit is cleared and choice 1 leaves the student
    // in part 2 alone; a second call brings back 3.
    const bool garder = (cible->Choix & bit) == 0;
    for (ElevePaire& e : FEleves) {
        if (e.Eleve != eleve)
            continue;
        const Ligne& autre = FLignes[e.Ligne];
        // The same part can be first in one pair and second in another, so its bit is worked out
        // again for each row. Heading rows own no students, so only pair rows are reached here.
        const uint8_t b = autre.Partie1 == p ? ge::Partie1 : autre.Partie2 == p ? ge::Partie2 : 0;
        if (b == 0 || (e.Appartenance & b) == 0)
            continue;
        // Only bits present in Appartenance are touched, so a choice can give up a membership or
        // take it back but cannot add a new one.
        e.Choix = garder ? uint8_t(e.Choix | b) : uint8_t(e.Choix & ~b);
        RecalculerEtat(e.Ligne);
    }
    return true;
}

bool TPartiesElevesEnCommun::BasculerLien(size_t ligne)
{
    if (ligne >= FLignes.size() || FLignes[ligne].EstClasse())
        return false;
    Ligne& l = FLignes[ligne];
    // Leaving state 2 goes back to what the choices say: 1 if some student is still in both parts,
    // otherwise 0.
    l.Etat = l.Etat != 2 ? 2 : NombreElevesCommuns(ligne) != 0 ? 1 : 0;
    return true;
}

bool TPartiesElevesEnCommun::Validable() const
{
    // A single pair left at 1 blocks validation; an empty list passes.
    return std::none_of(FLignes.begin(), FLignes.end(), [](const Ligne& l) { return !l.EstClasse() && l.Etat == 1; });
}

bool TPartiesElevesEnCommun::Valider()
{
    if (!Validable())
        return false;
    // Runs before the removals, so existing links are judged on the students the parts share at
    // this point.
    RendreObligatoiresLiensAvecElevesEnCommun();
    for (const ElevePaire& e : FEleves) {
        if (e.Choix == e.Appartenance)
            continue;
        const Ligne& l = FLignes[e.Ligne];
        // The same student and part can appear in several pairs, all carrying the same choice.
        // Looking the relation up first means that later pairs find it gone and do not remove it
        // again.
        if ((e.Choix & ge::Partie1) == 0 && (e.Appartenance & ge::Partie1) != 0 &&
            ChercherRelationRessourceEleve(ge::GPartie, l.Partie1, e.Eleve))
            SupprimerEleveDeLaPartie(e.Eleve, l.Partie1);
        if ((e.Choix & ge::Partie2) == 0 && (e.Appartenance & ge::Partie2) != 0 &&
            ChercherRelationRessourceEleve(ge::GPartie, l.Partie2, e.Eleve))
            SupprimerEleveDeLaPartie(e.Eleve, l.Partie2);
    }
    // Comes after the removals, because RetablirLien makes the link compulsory or optional
    // according to the students left in both parts.
    for (const Ligne& l : FLignes)
        if (!l.EstClasse() && l.Etat == 2)
            ge::RetablirLien(l.Partie1, l.Partie2);
    MarquerBaseModifiee();
    // A removal refused leaves two parts sharing a student without a link: they are shown again.
    return !Detecter();
}

void RendreObligatoiresLiensAvecElevesEnCommun()
{
    void* h = cadre::Handle(TableRelationPartiesDeClasse);
    if (!h)
        return;
    XiPositionGuard garde(h);
    // Links are collected first and changed afterwards, since the changes work on the table being
    // read.
    std::vector<std::pair<uint32_t, uint32_t>> liens;
    for (uint32_t n : cadre::NumerosDansIndex(TableRelationPartiesDeClasse, 0))
        if (XiLireArticle(h, n)) {
            const auto* r = static_cast<const TRelationPartiesDeClasse*>(h);
            // Each pair is kept once, from the record whose first part has the lower number; both
            // directions are then updated below. Links already compulsory need nothing.
            if (r->Obligatoire == 0 && r->Partie1 < r->Partie2)
                liens.emplace_back(uint32_t(r->Partie1), uint32_t(r->Partie2));
        }
    for (const auto& [a, b] : liens)
        if (NombreDElevesCommunsAuxParties(a, b) != 0) {
            ModifierObligatoirePartiesDeClasse(a, b, true);
            ModifierObligatoirePartiesDeClasse(b, a, true);
        }
}

void LeverObligationsLiensParties()
{
    if (!cadre::Handle(TableEleve))
        return;
    if (void* h = cadre::Handle(TableRelationPartiesDeClasse)) {
        XiPositionGuard garde(h);
        // Each relation is read just before the change, which applies to the current record.
        for (uint32_t n : cadre::NumerosDansIndex(TableRelationPartiesDeClasse, 0))
            if (XiLireArticle(h, n) && static_cast<const TRelationPartiesDeClasse*>(h)->Obligatoire != 0)
                ModifierObligatoireRelationCourante(false);
    }
    // Done even when there is no table of links between parts.
    if (const auto& d = CrochetsDeLaGestionEleves().DetacherDelegues)
        d();
}

// ---- Switching on and off ---------------------------------------------------------------------------------

bool ActiverGestionEleves(bool apresImport)
{
    const CrochetsGestionEleves& c = CrochetsDeLaGestionEleves();
    // Without the hook that detects them, delegates count as absent and no question is asked.
    const bool delegues = c.ExistentDelegues && c.ExistentDelegues();
    if (delegues && !ge::Question(TraduireCle("WinConseilSupprimerDelegues") + ge::Crlf + ge::Crlf +
                                      TraduireCle("WinConseilConfirmerSupprimerDelegues"),
                                  false))
        return false;
    auto gestion = std::make_unique<TGestionEleve>();
    // Published for the duration of the call, so that RetablirLien, reached from the hook through
    // Valider, can record what it changes.
    ge::Active = gestion.get();
    // Clears the pointer on every way out. Declared after gestion, it is destroyed before it, so
    // Active does not outlive the object it points to.
    struct Fin {
        ~Fin() { ge::Active = nullptr; }
    } fin;
    // The pairs are settled before anything is deleted: a cancel leaves the base as it was.
    TPartiesElevesEnCommun paires;
    if (paires.Detecter()) {
        // With pairs to settle, a missing hook is treated like a cancel: management is set
        // inactive and the delegates and entered numbers are untouched.
        if (!c.TraiterPartiesEnCommun || !c.TraiterPartiesEnCommun(paires)) {
            FixerGestionElevesActive(false);
            return false;
        }
    } else
        RendreObligatoiresLiensAvecElevesEnCommun();
    // Held back until the pairs are settled, although the user agreed to it earlier.
    if (delegues && c.SupprimerDelegues)
        c.SupprimerDelegues();
    std::string question = TraduireCle("WinEleveConfirmerSuppressionEffectifSaisi");
    if (apresImport) {
        const auto& logiciel = CrochetsDeLaListeClasses().NomLogicielGestion;
        question = TraduireCle("WinEleveConfirmerRemplacementEffectifSaisi") + " " + (logiciel ? logiciel() : "") + " ?";
    }
    // A refusal here keeps the entered numbers of classes, groups and parts but does not stop the
    // activation.
    if (ge::Question(question, false)) {
        ParcourirClasses(0, [] {
            ModifierEffectifClasseCourante(0);
            return false;
        });
        groupes::ParcourirGroupes(0, [] {
            groupes::ModifierEffectifGroupeCourant(0);
            return false;
        });
        ParcourirPartiesDeClasse(0, [] {
            ModifierEffectifPartieDeClasseCourante(0);
            return false;
        });
    }
    MarquerBaseModifiee();
    if (gestion->AvecModifications()) {
        bool extraire = false;
        ge::InformerAvecCase(gestion->Bilan(), TraduireCle("WinAffEleveExtraireDonneesSurGestionEleve"), extraire);
        if (extraire) {
            // Clearing first makes the extraction exactly the courses unplaced or modified by this
            // activation. A course present in both lists is simply extracted twice.
            FixerExtractionTousCours(false);
            for (uint32_t cours : gestion->CoursDepositionnes)
                ExtraireCours(cours, true);
            for (uint32_t cours : gestion->CoursModifies)
                ExtraireCours(cours, true);
            if (void* g = cadre::Handle(groupes::TableGroupe)) {
                XiPositionGuard garde(g);
                // Every group gets its flag, true or false, so an earlier extraction of groups
                // does not remain mixed with this one.
                for (uint32_t groupe : cadre::NumerosDansIndex(groupes::TableGroupe, 0))
                    FixerGroupeExtrait(groupe, ge::Contient(gestion->GroupesModifies, groupe));
            }
            // Only one display is opened, and courses come before groups when both have changed.
            ge::AfficherAffichage(gestion->AvecCoursModifies() ? "COURS" : "GROUPE");
        }
    }
    return true;
}

bool DesactiverGestionEleves()
{
    // Without a table of students there is nothing to undo, which counts as success.
    if (!cadre::Handle(TableEleve))
        return true;
    bool supprimer = false;
    if (ge::ConfirmerAvecCase(TraduireCle("WinEleveAbandonDefinitif"), TraduireCle("WinEleveSupprimerEleves"),
                              supprimer) != ResultatMessage::Oui)
        return false;
    // Deletion needs both the tick and a second confirmation, asked whatever the preference.
    // Refusing it does not cancel the switch-off: the students stay, the obligations on links are
    // lifted and the result is still true.
    if (supprimer && ge::Question(TraduireCle("WinEleveConfirmersuppressionTousEleves"), true)) {
        for (uint32_t eleve : cadre::NumerosDansIndex(TableEleve, 0))
            SupprimerEleve(eleve, GestionElevesActive());
    } else
        LeverObligationsLiensParties();
    MarquerBaseModifiee();
    return true;
}

// ---- Default links and students of parts ------------------------------------------------------------------

bool PartiesDeLaSelection(std::vector<uint32_t>& parties, bool& classe)
{
    // Both outputs are reset before the first exit, so a caller reusing its variables sees nothing
    // of an earlier selection.
    parties.clear();
    classe = false;
    const auto& lire = CrochetsDeLaListeClasses().Selection;
    if (!lire)
        return false;
    TListeCardinaux selection{};
    InitialiserListeCardinaux(selection);
    lire(1, selection);
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        uint32_t ressource = 0, element = 0;
        uint8_t genreRessource = 0, genreElement = 0;
        if (!DecoderElementClasse(selection.Elements[i], ressource, genreRessource, genreElement, element))
            continue;
        // Elements that no longer exist are passed over. A class stands for all its parts, and a
        // part selected together with its class is kept once, thanks to the sorted insertion.
        if (genreElement == ge::GClasse && ClasseExiste(element)) {
            classe = true;
            for (uint32_t p : PartiesDeLaClasse(element))
                ge::Inserer(parties, p);
        } else if (genreElement == ge::GPartie && PartieDeClasseExiste(element))
            ge::Inserer(parties, element);
    }
    LibererListeCardinaux(selection);
    const uint32_t sansNom = PartieDeClasseSansNom();
    parties.erase(std::remove(parties.begin(), parties.end(), sansNom), parties.end());
    // A selected class without usable parts gives false even though classe has been set to true.
    return !parties.empty();
}

bool PartiesLiables(uint32_t partieA, uint32_t partieB, std::vector<TLienInchange>& inchanges)
{
    // The list accumulates over successive calls, so the answer comes from whether this pair has
    // added anything, not from the list being empty.
    const size_t avant = inchanges.size();
    const std::vector<uint32_t> groupesA = ge::GroupesDePartie(partieA), groupesB = ge::GroupesDePartie(partieB);
    std::vector<uint32_t> communs;
    std::set_intersection(groupesA.begin(), groupesA.end(), groupesB.begin(), groupesB.end(), std::back_inserter(communs));
    // Each entry names one obstacle, a group or a course, with 0 in the other field;
    // RapporterLiensInchanges relies on this to sort them.
    for (uint32_t g : communs)
        inchanges.push_back({partieA, partieB, 0, g});
    TCours* h = static_cast<TCours*>(cadre::Handle(TableCours));
    if (h) {
        XiPositionGuard garde(h);
        // The conflict test applies to the current course, so each course of the first part is
        // read just before it.
        for (uint32_t c : ge::CoursDePartie(partieA))
            if (XiLireArticle(h, c) && CoursCourantSimultaneAPartie(partieB))
                inchanges.push_back({partieA, partieB, c, 0});
    }
    return inchanges.size() == avant;
}

namespace gestion_eleves {

// 0 nothing to extract, 1 groups, 2 courses, 3 both.
int32_t RapporterLiensInchanges(const std::vector<TLienInchange>& inchanges, std::vector<uint32_t>& cours,
                                std::vector<uint32_t>& groupes)
{
    if (inchanges.empty()) {
        Informer(TraduireCle("WinAffPartieDeClasseTousLesLiensRetablis"));
        return 0;
    }
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (const TLienInchange& l : inchanges) {
        if (l.Cours != 0)
            Inserer(cours, l.Cours);
        if (l.Groupe != 0)
            Inserer(groupes, l.Groupe);
        // The smaller number goes first, so obstacles met as (12, 5) and as (5, 12) count as one
        // pair in the text.
        const std::pair<uint32_t, uint32_t> p(std::min(l.PartieA, l.PartieB), std::max(l.PartieA, l.PartieB));
        if (std::find(paires.begin(), paires.end(), p) == paires.end())
            paires.push_back(p);
    }
    int32_t code = 0;
    std::string texte = TraduireCle("WinAffPartieDeClasseLesLiensPossiblesRetablis") + Crlf;
    std::string caseACocher;
    // At least one obstacle exists here, so when no group is listed there must be a course. The
    // codes combine as bits, 1 for groups and 2 for courses, and the caller tests them separately.
    if (!groupes.empty() && cours.empty()) {
        code = 1;
        texte += TraduireCle("WinAffPartieDeClasseLiensInchanges1");
        caseACocher = TraduireCle("WinAffPartieDeClasseExtraireGroupes");
    } else if (groupes.empty()) {
        code = 2;
        texte += TraduireCle("WinAffPartieDeClasseLiensInchanges2");
        caseACocher = TraduireCle("WinAffPartieDeClasseExtrireCours");
    } else {
        code = 3;
        texte += TraduireCle("WinAffPartieDeClasseLiensInchanges");
        caseACocher = TraduireCle("WinAffPartieDeClasseExtraireGroupesEtCours");
    }
    // Up to five pairs are named one per line; from six on, the sentence simply ends.
    if (paires.size() < 6) {
        texte += " :" + Crlf;
        for (const auto& [a, b] : paires)
            texte += Crlf + "\t" + NomPartie(a, 2) + " " + TraduireCle("WinAffPartieDeClasseEt") + " " + NomPartie(b, 2);
    } else
        texte += "." + Crlf;
    bool coche = false;
    InformerAvecCase(texte, caseACocher, coche);
    // The code is returned only when the box was ticked, so 0 also covers a report the user did
    // not want to extract.
    return coche ? code : 0;
}

} // namespace gestion_eleves

void RetablirLiensParDefaut()
{
    if (cadre::ModeConsultation())
        return;
    TListeCardinaux selection{};
    InitialiserListeCardinaux(selection);
    if (const auto& lire = CrochetsDeLaListeClasses().Selection)
        lire(1, selection);
    // The count is saved before the list is freed. The question is then put only if something is
    // selected.
    const bool vide = selection.Nombre == 0;
    LibererListeCardinaux(selection);
    if (vide || !ge::Question(TraduireCle("WinAffPartieDeClasseConfimerLiens"), false))
        return;
    std::vector<uint32_t> parties;
    bool classe = false;
    if (!PartiesDeLaSelection(parties, classe))
        return;
    std::vector<TLienInchange> inchanges;
    const bool gestion = GestionElevesActive();
    bool change = false;
    // Each selected part is compared with the other parts of its class, selected or not. Two
    // selected parts therefore meet twice, once in each order, and can list the same obstacles
    // both times.
    for (uint32_t a : parties) {
        const uint32_t partitionA = PartitionDePartie(a);
        for (uint32_t b : PartiesDeLaClasse(ClasseDePartie(a))) {
            if (b == a || b == PartieDeClasseSansNom())
                continue;
            // With student management active, no link is created: those in state 1 are undone and
            // the others stay. Otherwise parts of the same partition are unlinked, and parts of
            // different partitions are linked when no shared group or simultaneous course prevents
            // it.
            if (gestion) {
                // The call comes before the accumulated flag; reversed, nothing more would be
                // unlinked after the first change.
                if (ge::PartieLiee(a, b) && EtatLienEntreParties(a, b) == 1)
                    change = DelierPartiesDeClasse(a, b) || change;
            } else if (PartitionDePartie(b) == partitionA)
                change = DelierPartiesDeClasse(a, b) || change;
            else if (!ge::PartieLiee(a, b) && PartiesLiables(a, b, inchanges)) {
                change = LierPartiesDeClasse(a, b, false) || change;
                // The manual mark is set in both directions, as the obligation flag is elsewhere.
                ModifierCreationManuellePartiesDeClasse(a, b, true);
                ModifierCreationManuellePartiesDeClasse(b, a, true);
            }
        }
    }
    if (change)
        MarquerBaseModifiee();
    // The lists are refreshed before the report, so the user reads it over the new state.
    ge::Actualiser();
    std::vector<uint32_t> cours, groupes;
    const int32_t code = ge::RapporterLiensInchanges(inchanges, cours, groupes);
    // Code 3 enters both this block and the next, as 3 contains bits 1 and 2.
    if (code & 1) {
        if (void* g = cadre::Handle(groupes::TableGroupe)) {
            XiPositionGuard garde(g);
            for (uint32_t groupe : cadre::NumerosDansIndex(groupes::TableGroupe, 0))
                FixerGroupeExtrait(groupe, ge::Contient(groupes, groupe));
        }
    }
    if (code & 2) {
        FixerExtractionTousCours(false);
        for (uint32_t c : cours)
            ExtraireCours(c, true);
    }
    if (code != 0)
        ge::AfficherAffichage(code & 2 ? "COURS" : "GROUPE");
}

void SupprimerElevesDesParties()
{
    if (cadre::ModeConsultation())
        return;
    std::vector<uint32_t> parties;
    bool classe = false;
    if (!PartiesDeLaSelection(parties, classe))
        return;
    // The wording changes as soon as one class is in the selection, since its parts are then
    // affected without having been picked one by one.
    if (!ge::Question(TraduireCle(classe ? "WinAffPartieDeClasseConfimerSuppressionElevesParties"
                                         : "WinAffPartieDeClasseConfimerSuppressionElevesParties2"),
                      false))
        return;
    // The parts are copied into a sorted list of the kind RetirerElevesDesParties takes, so a
    // single call handles them all; the list is freed here once the call returns.
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    for (uint32_t p : parties)
        AjouterDansListeTriee(p, liste);
    RetirerElevesDesParties(liste);
    LibererListeCardinaux(liste);
    MarquerBaseModifiee();
    ge::Actualiser();
}

void InscrireGestionEleves()
{
    VOK_UNITE_INSCRITE();
    // Registration starts with no activation in progress.
    ge::Active = nullptr;
}
