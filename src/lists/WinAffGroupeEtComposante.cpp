/*
 * Lists the classes and parts that make up a group, and adds or removes them after checking the
 * group's courses. An addition runs in a fixed order: substitutes are dealt with, the placed
 * courses that would be disturbed are collected and the user is asked about them, then courses are
 * unplaced, components added and courses extracted. The questions and the changes to the group
 * pass through the hooks of CrochetsDuGroupeEtComposante, so an unset hook changes the outcome of
 * its step. The course table has one current record that these routines share, which is why loops
 * hold a position guard and read a course again before using its fields.
 */
#include "lists/WinAffGroupeEtComposante.h"

#include "lists/LignesListe.h"
#include "placement/solver/ContextePlacement.h"

#include "lists/WinAffGroupe.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/moves/PlacementCours.h"

#include <algorithm>

std::vector<LigneComposanteGroupe> ComposantesDuGroupe;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_groupe_composante {

using S = TypeDomaineHebdomadaire;

S Annee() { return S::DeA(1, 52); }

std::string NomComposante(uint8_t genre, uint32_t composante)
{
    return genre == GenreRessource::Classe ? NomClasse(composante) : NomPartie(composante, 0);
}

// The group's courses of one status set over the year, as records.
std::vector<uint32_t> CoursDuGroupe(uint32_t groupe, uint8_t statuts)
{
    std::vector<uint32_t> cours;
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return cours;
    XiPositionGuard garde(c);
    ParcourirCoursDeRessourceParStatuts(GenreRessource::Groupe, groupe, statuts, Annee(), {}, [&]() -> int32_t {
        const uint32_t k = XiNumeroCourant(c);
        // A course met again during the walk is dropped, so callers handle it once, in the order
        // of first meeting.
        if (std::find(cours.begin(), cours.end(), k) == cours.end())
            cours.push_back(k);
        return 0;
    });
    return cours;
}

// Course 0 and a missing table answer false before a read is tried. After true, the course is the
// current record and its fields can be used.
bool LireCours(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    return c != nullptr && cours != 0 && XiLireArticle(c, cours);
}

// The kinds of diagnostic that say a course is disturbed even when the test lets the resource in.
bool DiagnosticGenant(const TypeDiagnostics& types)
{
    for (uint8_t t = 0; t < 64; ++t) {
        if (!types.Contient(t))
            continue;
        // Kinds 0 to 3, 12, 13, 20, 30 to 32, 42, 43 and 45 to 63 do not count. A set holding only
        // 12 and 20 answers false; adding 14 makes it true.
        if ((t >= 4 && t <= 11) || (t >= 14 && t <= 19) || (t >= 21 && t <= 29) || (t >= 33 && t <= 41) || t == 44)
            return true;
    }
    return false;
}

} // namespace aff_groupe_composante
namespace agc = aff_groupe_composante;

CrochetsGroupeEtComposante& CrochetsDuGroupeEtComposante()
{
    // Built on the first call and handed out by reference, so a hook assigned through it is seen
    // by later calls.
    static CrochetsGroupeEtComposante crochets;
    return crochets;
}

void LibererComposantesDuGroupe() { ComposantesDuGroupe.clear(); }

void ListerComposantesDuGroupe(uint32_t groupe)
{
    ComposantesDuGroupe.clear();
    // The name is kept beside the row only for the sort, so it is built once per component and not
    // at each comparison.
    struct Candidat {
        LigneComposanteGroupe Ligne;
        std::string Nom;
    };
    std::vector<Candidat> candidats;
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& visite) {
            if (visite.Genre == GenreRessource::Classe || visite.Genre == GenreRessource::Partie)
                candidats.push_back({{visite.Genre, visite.Ressource, 0}, agc::NomComposante(visite.Genre, visite.Ressource)});
            return false;
        },
        nullptr);
    // Classes first, each kind in name order.
    std::stable_sort(candidats.begin(), candidats.end(), [](const Candidat& a, const Candidat& b) {
        return a.Ligne.Genre != b.Ligne.Genre ? a.Ligne.Genre < b.Ligne.Genre : a.Nom < b.Nom;
    });
    uint32_t rang = 0;
    uint8_t genre = 0;
    for (Candidat& c : candidats) {
        // The rank restarts with each kind: two classes and one part get positions 1, 2 and 1.
        // Starting from 0, which is neither kind, makes the first row open a run too.
        if (c.Ligne.Genre != genre) {
            genre = c.Ligne.Genre;
            rang = 0;
        }
        c.Ligne.Position = ++rang;
        ComposantesDuGroupe.push_back(c.Ligne);
    }
}

uint32_t TeteDeCours(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    // A son names its father; anything else, or a father left empty, stands for itself.
    return SurArticleLu(c, cours, cours,
                        [&] { return c->Parente == ParenteCours::Fils && c->CoursPere != 0 ? c->CoursPere : cours; });
}

bool ConfirmerSuppressionSubstituts(const std::vector<std::pair<uint8_t, uint32_t>>& composantes, uint32_t groupe)
{
    const CrochetsGroupeEtComposante& k = CrochetsDuGroupeEtComposante();
    // Without the hook there is nothing to look for, so the addition may go on.
    if (!k.SubstitutsGenants)
        return true;
    std::vector<SubstitutGenant> genants;
    if (!k.SubstitutsGenants(composantes, groupe, genants))
        return false;
    if (genants.empty())
        return true;
    // An answer other than Oui stops the addition while the substitutes are still in place.
    if (AfficherMessage(true, TraduireCle("WinAffGroupeEtComposanteConfimerSuppressionSubstitut"), "", 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true) != ResultatMessage::Oui)
        return false;
    if (k.SupprimerSubstituts)
        k.SupprimerSubstituts(genants);
    return true;
}

void ChercherCoursEnConflit(uint32_t groupe, uint8_t genre, uint32_t composante, std::vector<uint32_t>& conflits)
{
    TCours* c = TableCoursCourante();
    auto& jeu = ContextePlacement().JeuNormal;
    if (c == nullptr)
        return;
    XiPositionGuard garde(c);
    // The courses are gathered before the loop starts, so the reads below cannot upset the walk
    // that finds them. Only placed teaching courses are tested.
    for (uint32_t cours : agc::CoursDuGroupe(groupe, uint8_t(1u << StatutCours::Enseignement))) {
        if (!XiLireArticle(c, cours) || !CoursEstPlace(*c))
            continue;
        bool gene = false;
        // Without a constraint set nothing is tested, and no course counts as disturbed.
        if (jeu) {
            TypeDiagnostics types;
            // A course is disturbed when the test blocks the component, or when it lets it in but
            // leaves one of the disturbing kinds in `types`. Only the course's weeks within 1 to
            // 52 are tried.
            gene = jeu->RessourceBloquante(genre, composante, types, SemainesCoursCourant() & agc::Annee(), 0, false) ||
                   agc::DiagnosticGenant(types);
            // The test may leave the table on another record, so the course is made current again.
            XiLireArticle(c, cours);
        }
        if (!gene)
            continue;
        const uint32_t tete = TeteDeCours(cours);
        // The list must already be sorted on entry. With 4 and 9 in it, head 7 goes between them,
        // and a second son of 7 adds nothing.
        const auto p = std::lower_bound(conflits.begin(), conflits.end(), tete);
        if (p == conflits.end() || *p != tete)
            conflits.insert(p, tete);
    }
}

bool AjouterComposante(uint8_t genre, uint32_t composante, uint32_t groupe)
{
    const auto& ajouter = CrochetsDuGroupeEtComposante().AjouterComposanteAuGroupe;
    // A missing hook counts as a refusal, and the displays are refreshed only after a success.
    if (!ajouter || !ajouter(genre, composante, groupe))
        return false;
    ActualiserAffichagesListes(1);
    return true;
}

bool AjouterComposantesAuGroupe(const std::vector<std::pair<uint8_t, uint32_t>>& composantes, uint32_t groupe,
                                bool& rester)
{
    // Set before the first return, so an addition that stops early leaves the window open.
    rester = true;
    if (composantes.empty())
        return false;
    // Classes first, then parts.
    std::vector<std::pair<uint8_t, uint32_t>> ordre = composantes;
    std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!ConfirmerSuppressionSubstituts(ordre, groupe))
        return false;
    std::vector<uint32_t> conflits;
    // One list serves the whole choice, so a course disturbed by two components is offered once.
    for (const auto& [genre, composante] : ordre)
        ChercherCoursEnConflit(groupe, genre, composante, conflits);
    bool extraire = false, depositionner = false;
    if (!conflits.empty()) {
        const auto& question = CrochetsDuGroupeEtComposante().QuestionAvecDeuxCases;
        const std::string texte = TraduireCle(ordre.size() == 1 ? "WinAffGroupeEtComposanteLAjoutDeCetteRessource"
                                                                : "WinAffGroupeEtComposanteLAjoutDeCesRessources") +
                                  "\n" + TraduireCle("WinAffGroupeEtComposanteSouhaitezVous");
        bool coche1 = true, coche2 = false;
        // Only answer 0 cancels. With -1, which is also the result of a missing hook, the
        // components are added but no course is unplaced or extracted; the boxes are read for
        // answer 1 alone.
        const int32_t reponse =
            question ? question(texte, TraduireCle("WinAffGroupeEtComposanteExtraireCesCours"), coche1,
                                TraduireCle("WinAffGroupeEtComposanteDepositionnerCesCours"), coche2)
                     : -1;
        if (reponse == 0)
            return false;
        if (reponse == 1) {
            extraire = coche1;
            depositionner = coche2;
        }
    }
    TCours* c = TableCoursCourante();
    // The disturbed courses are unplaced before the components join them. A head is read again
    // first, and one that is not placed is passed over.
    if (depositionner && c != nullptr) {
        XiPositionGuard garde(c);
        for (uint32_t cours : conflits)
            if (agc::LireCours(cours) && CoursEstPlace(*c))
                PlacerCours(cours, EtatCours::NonPlace, c->EstExtrait != 0, NONPLACE(), c->Periode, agc::Annee(), true);
    }
    bool ajoutee = false;
    for (const auto& [genre, composante] : ordre)
        // A component refused by the course editors leaves the others to be tried.
        ajoutee = AjouterComposante(genre, composante, groupe) || ajoutee;
    if (extraire && c != nullptr) {
        {
            XiPositionGuard garde(c);
            // The extraction marks of the teaching courses that are not sons are cleared first, so
            // that the disturbed heads marked next are the ones that stand out.
            for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0))
                if (c->StatutCours == StatutCours::Enseignement && c->Parente != ParenteCours::Fils)
                    ExtraireCoursCourant(false);
            for (uint32_t cours : conflits)
                if (agc::LireCours(cours))
                    ExtraireCoursCourant(true);
        }
        if (const auto& afficher = CrochetsDuGroupeEtComposante().AfficherListeCours) {
            afficher();
            rester = false;
        }
    }
    return ajoutee;
}

bool RetirerComposante(uint8_t genre, uint32_t composante, uint32_t groupe)
{
    const std::string nomComposante = genre == GenreRessource::Classe ? NomClasse(composante) : NomPartie(composante, 3);
    const std::string nomGroupe = NomGroupe(groupe);
    const bool classe = genre == GenreRessource::Classe;
    // Only the last component needs this check. The search looks at the group's courses of
    // whatever status and stops at the first one that counts a single resource.
    if (NombreComposantesDuGroupe(groupe) == 1) {
        TCours* c = TableCoursCourante();
        bool seule = false;
        if (c != nullptr) {
            XiPositionGuard garde(c);
            for (uint32_t cours : agc::CoursDuGroupe(groupe, TousStatutsCours))
                if (agc::LireCours(cours) && NombreRessourcesDuCoursCourant(false, agc::Annee()) == 1) {
                    seule = true;
                    break;
                }
        }
        // The message is shown after the block above has closed, so the guard has already ended
        // when the user is asked to answer.
        if (seule) {
            AfficherMessage(true,
                            TraduireCleFormat(classe ? "WinAffGroupeSuppressionUneRelationClasseGroupeImpossible_SS"
                                                     : "WinAffGroupeSuppressionUneRelationPartieDeClasseGroupeImpossible_SS",
                                              {nomComposante, nomGroupe}),
                            TraduireCle("WinAffProfesseurSuppressionImpossible"), 0, BoutonsMessage::OK, nullptr, 0, 0,
                            0, true);
            return false;
        }
    }
    if (AfficherMessage(true,
                        TraduireCleFormat(classe ? "WinAffGroupeConfirmationSuppressionUneRelationClasseGroupe_SS"
                                                 : "WinAffGroupeConfirmationSuppressionUneRelationPartieDeClasseGroupe_SS",
                                          {nomComposante, nomGroupe}),
                        "", 0, BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true) != ResultatMessage::Oui)
        return false;
    const auto& retirer = CrochetsDuGroupeEtComposante().RetirerComposanteDuGroupe;
    if (!retirer || !retirer(genre, composante, groupe))
        return false;
    ActualiserAffichagesListes(1);
    return true;
}
