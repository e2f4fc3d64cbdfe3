/*
 * Keeps the links between the base's subjects, teachers, classes and groups and their GEP
 * counterparts, and tests courses against the MEF programmes. The Correspondance functions ask the
 * user, the MettreEnCorrespondance ones remove conflicting links and write the new one, and the
 * Supprimer ones withdraw a link and reset the "treated" marks. Much of the code works on the
 * current record of a table, so a record is read before a "Courante" function is called, and
 * guards put positions back afterwards. Walks take a visitor that stops them by returning true or
 * non-zero, and numbers are usually collected before records are changed.
 */
#include "exchange/gep/WinGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/records/Cours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "courses/GroupesDeCours.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/WinRessourceLibre.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

using namespace cadre;

namespace {

// Weeks 1 to 52, built once and shared: withdrawing a link looks for courses over these weeks, not
// over the base's own set as the programme test does.
const TypeDomaineHebdomadaire& Annee()
{
    static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    return annee;
}

// Reads one number from a record, with 0 as the fallback when the record cannot be read; callers
// take 0 as "no link". `lire` is a plain function pointer, so the lambdas given to it cannot
// capture anything.
uint32_t ChampDe(const Table& t, uint32_t numero, uint32_t (*lire)(const void*))
{
    return SurArticle(t, numero, 0u, [lire](void* h) { return lire(h); });
}

uint32_t DivisionDeClasse(uint32_t classe)
{
    return ChampDe(TableClasse, classe, [](const void* h) { return uint32_t(static_cast<const TClasse*>(h)->DivisionGEP); });
}

uint32_t ClasseDePartie(uint32_t partie)
{
    return ChampDe(TablePartieDeClasse, partie,
                   [](const void* h) { return uint32_t(static_cast<const TPartieDeClasse*>(h)->Classe); });
}

// The GEP division no longer processed.
void DivisionNonTraitee(uint32_t division)
{
    void* h = Handle(TableDivisionGEP);
    if (!h)
        return;
    XiPositionGuard garde(h);
    if (XiLireArticle(h, division))
        ModifierTraiteDivisionGEPCourante(false);
}

// Whether a group other than the excluded one holds the class or the part.
bool DansUnAutreGroupe(uint8_t genre, uint32_t ressource, uint32_t groupeExclu)
{
    // Without the hook no other group can be found, and the answer is then false, which lets
    // RetirerDivision go ahead.
    const auto& contenant = CrochetsDuParcoursRessources().GroupesContenant;
    return contenant &&
           contenant(genre, ressource, [groupeExclu](uint32_t groupe) { return groupe != groupeExclu; });
}

// The class or part's GEP division (its number given) marked untreated and taken off the resource, unless a group
// other than the excluded one holds the resource.
bool RetirerDivision(uint8_t genre, uint32_t ressource, uint32_t groupeExclu, uint32_t division,
                     const cadre::Table& table, bool (*retirer)(uint32_t))
{
    // A `groupeExclu` of 0 skips the test on other groups. With 12 excluded, a part also held by
    // group 15 keeps its division; with 0 it loses it whatever groups hold it.
    void* h = Handle(table);
    if (division == 0 || !h || (groupeExclu != 0 && DansUnAutreGroupe(genre, ressource, groupeExclu)))
        return false;
    DivisionNonTraitee(division);
    XiPositionGuard garde(h);
    // `retirer` works on the current record, so the resource has to be read first; 0 is the value
    // that clears its division.
    return XiLireArticle(h, ressource) && retirer(0);
}

// Removes what ties the resource to GEP; true when something was removed.
bool RetirerCorrespondance(uint8_t genre, uint32_t ressource, uint32_t groupeExclu)
{
    switch (genre) {
    case GenreRessource::Groupe: {
        // The GEP group's number is read before the link is cleared, as it is needed to mark that
        // group untreated. `groupeExclu` plays no part for a group.
        const uint32_t groupeGEP = groupes::GroupeGEPDuGroupe(ressource);
        void* h = Handle(groupes::TableGroupe);
        if (groupeGEP == 0 || !h)
            return false;
        ModifierTraiteGroupeGEP(groupeGEP, false);
        XiPositionGuard garde(h);
        return XiLireArticle(h, ressource) && groupes::ModifierGroupeGEPGroupeCourant(0);
    }
    case GenreRessource::Classe:
        return RetirerDivision(genre, ressource, groupeExclu, DivisionDeClasse(ressource), TableClasse,
                               ModifierDivisionGEPClasseCourante);
    case GenreRessource::Partie: {
        const uint32_t division = ChampDe(TablePartieDeClasse, ressource, [](const void* h) {
            return uint32_t(static_cast<const TPartieDeClasse*>(h)->DivisionGEP);
        });
        return RetirerDivision(genre, ressource, groupeExclu, division, TablePartieDeClasse,
                               ModifierDivisionGEPPartieDeClasseCourante);
    }
    default: return false;
    }
}

// The classes of the current course over the base's weeks: those of its groups' components, its
// classes, its parts' classes.
std::vector<uint32_t> ClassesDuCoursCourant()
{
    std::vector<uint32_t> classes;
    const TypeDomaineHebdomadaire semaines = InfosBase().SemainesAnnee;
    const auto ajouter = [&](uint8_t genre, uint32_t ressource) {
        if (genre == GenreRessource::Classe)
            classes.push_back(ressource);
        else if (genre == GenreRessource::Partie)
            classes.push_back(ClasseDePartie(ressource));
    };
    // Groups are opened into their components, so a course held by a group counts the classes
    // behind it. The tables used for this are read under a guard, because the caller is still
    // working on its own current records.
    for (uint32_t relation : RelationsDuCours(CoursCourant())) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        GenreEtRessourceDeRelation(relation, genre, ressource);
        TypeDomaineHebdomadaire domaine;
        DomaineRelationDeRelation(relation, domaine);
        // An empty set of weeks lets all the relations through. With weeks 1 to 36 in the base, a
        // relation placed on weeks 40 to 42 is left out.
        if (semaines.EstVide() || !(domaine & semaines).EstVide()) {
            if (genre != GenreRessource::Groupe) {
                ajouter(genre, ressource);
                continue;
            }
            void* h = Handle(groupes::TableGroupe);
            const auto& composantes = CrochetsDuParcoursRessources().ComposantesDuGroupeCourant;
            if (!h || !composantes)
                continue;
            XiPositionGuard garde(h);
            if (XiLireArticle(h, ressource))
                composantes([&](uint8_t g, uint32_t composante) {
                    ajouter(g, composante);
                    // False asks for the next component.
                    return false;
                });
        }
    }
    // Sorting brings equal numbers together, which std::unique needs. The zeros, which come from
    // parts whose class could not be read, are then taken out.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    classes.erase(std::remove(classes.begin(), classes.end(), 0u), classes.end());
    return classes;
}

// A son course's own subject; else the subjects its relations carry, the course's own for those
// without one.
std::vector<uint32_t> MatieresDuCoursCourant()
{
    const uint32_t cours = CoursCourant();
    const uint32_t matiere = MatiereCours(cours);
    std::vector<uint32_t> matieres;
    if (ParenteCoursDe(cours) == ParenteCours::Fils)
        matieres.push_back(matiere);
    else
        for (uint32_t relation : RelationsDuCours(cours)) {
            const uint32_t propre = MatiereDeRelation(relation);
            // For a course of subject 12 whose relations carry 0 and 30, the list is 12 and 30: a
            // relation without a subject of its own, or with the unnamed one, counts for the
            // course's.
            matieres.push_back(propre != 0 && propre != MatiereSansNom() ? propre : matiere);
        }
    // A course without relations is still tested, on its own subject.
    if (matieres.empty())
        matieres.push_back(matiere);
    // Sorted and made unique so that a subject shared by several relations is tested once.
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    return matieres;
}

} // namespace

// Fills the hooks through which the course model reaches these functions without depending on the
// GEP code.
void InscrireLiensGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsLiensGEP& c = CrochetsDesLiensGEP();
    c.RecalerCorrespondancesGEPDuCours = RecalerCorrespondancesGEPDuCours;
    c.SupprimerCorrespondanceRessource = SupprimerCorrespondanceRessource;
    c.CoursHorsProgrammeMEF = CoursHorsProgrammeMEF;
}

void EffacerNomGroupeProfesseurUniqueDuCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    void* relations = Handle(TableRelationCoursRessource);
    const uint32_t cours = CoursCourant();
    // With two teachers or none the name is left alone, since it could not be tied to a single
    // relation.
    if (!relations || cours == 0 || NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, semaines) != 1)
        return;
    XiPositionGuard garde(relations);
    // Rank 1 is the single teacher found above; the search leaves its relation current, and that
    // is the record whose name is blanked.
    if (RessourceDuCoursAuRang(GenreRessource::Professeur, cours, 1, semaines))
        ModifierNomGroupeRelationCourante("");
}

// Cuts the current course off from its GEP services: the services become untreated, the teacher's
// group name goes when it was the one of the GEP group, and the links are deleted. A course of
// another status is left as it is.
void RecalerCorrespondancesGEPDuCours()
{
    void* liens = Handle(TableRelationCoursServiceGEP);
    const uint32_t cours = CoursCourant();
    if (!liens || cours == 0 || StatutCoursDe(cours) != StatutCours::Enseignement)
        return;
    void* groupes = Handle(TableGroupeGEP);
    // Held through a pointer because the table may be absent, in which case there is no position
    // to keep.
    std::unique_ptr<XiPositionGuard> gardeGroupes = groupes ? std::make_unique<XiPositionGuard>(groupes) : nullptr;
    std::string nom;
    // Read once before the loop, because the loop may blank this very name; the copy keeps the
    // comparison the same for the later links.
    NomGroupeProfesseurUniqueDuCoursCourant(Annee(), nom);
    XiPositionGuard garde(liens);
    for (uint32_t lien : RelationsCoursServiceGEPDuCours(cours)) {
        if (!XiLireArticle(liens, lien))
            continue;
        const uint32_t service = static_cast<const TRelationCoursServiceGEP*>(liens)->ServiceGEP;
        void* hs = Handle(TableServiceGEP);
        if (hs && ServiceGEPExiste(service)) {
            XiPositionGuard gardeService(hs);
            XiLireArticle(hs, service);
            ModifierServiceGEPTraite(false);
            const auto* s = static_cast<const TServiceGEP*>(hs);
            // GroupeOuDivision is read as a group only when TypeGroupe is not 0; otherwise the
            // text stays empty and the teacher's group name is not touched.
            const std::string groupe = s->TypeGroupe != 0 ? NomGroupeGEP(s->GroupeOuDivision) : std::string();
            if (!groupe.empty() && groupe == nom)
                EffacerNomGroupeProfesseurUniqueDuCoursCourant(Annee());
        }
        // The link is read again just before it is deleted, so that the deletion falls on this
        // link even if the work on the service has moved the table.
        if (XiLireArticle(liens, lien))
            SupprimerRelationCoursServiceGEPCourante();
    }
}

// The resource's own link goes first. When nothing was withdrawn, for example because another
// group still holds the part, the courses keep their service links.
void SupprimerCorrespondanceRessource(uint8_t genre, uint32_t ressource, uint32_t groupeExclu)
{
    if (!Handle(TableDivisionGEP) || !RetirerCorrespondance(genre, ressource, groupeExclu))
        return;
    // Each teaching course of the resource becomes the current course in turn, which
    // RecalerCorrespondancesGEPDuCours expects; 0 keeps the walk going.
    ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, Annee(), {}, [] {
        RecalerCorrespondancesGEPDuCours();
        return 0;
    });
}

// Expects the part to be the current record. The groups holding it lose their GEP link before the
// part loses its division, since their link rested on the divisions of their parts.
void SupprimerCorrespondancePartieEnParcours(uint32_t groupeExclu)
{
    void* h = Handle(TablePartieDeClasse);
    const uint32_t partie = h ? XiNumeroCourant(h) : 0;
    if (partie == 0)
        return;
    // The groups are listed before being changed, so that the withdrawals do not run inside the
    // walk that finds them.
    std::vector<uint32_t> groupes;
    if (const auto& contenant = CrochetsDuParcoursRessources().GroupesContenant)
        contenant(GenreRessource::Partie, partie, [&](uint32_t groupe) {
            groupes.push_back(groupe);
            return false;
        });
    for (uint32_t groupe : groupes)
        SupprimerCorrespondanceRessource(GenreRessource::Groupe, groupe, groupeExclu);
    // The part's number was kept at the start, so the moves made for the groups do not matter
    // here.
    SupprimerCorrespondanceRessource(GenreRessource::Partie, partie, groupeExclu);
}

void SupprimerCorrespondanceClasseCourante()
{
    if (void* h = Handle(TableClasse))
        RetirerCorrespondancesGEP(XiNumeroCourant(h));
}

// Works on the current class and the current subject, which the caller has to read beforehand. A
// subject without a GEP counterpart in the class's establishment is out of the programme, as is
// one that no MEF of the division carries under this modality.
uint8_t MatiereAuProgrammeGEPDeLaClasse(uint8_t modalite)
{
    void* classe = Handle(TableClasse);
    void* matiere = Handle(TableMatiere);
    if (!classe || !matiere || XiNumeroCourant(classe) == 0)
        return HorsProgramme;
    const auto& c = *static_cast<const TClasse*>(classe);
    const uint32_t matiereGEP = MatiereGEPAssociee(XiNumeroCourant(matiere), c.Etablissement);
    if (matiereGEP == 0)
        return HorsProgramme;
    const bool trouve = ParcourirMEFsDeLaDivisionGEP(c.DivisionGEP, [&] {
        const uint32_t mef = XiNumeroCourant(Handle(TableMEFGEP));
        void* relations = Handle(TableRelationMatiereMEFGEP);
        // The search moves the relation table, whose position is put back for each MEF visited.
        XiPositionGuard garde(relations);
        return ChercherRelationMatiereMEFGEP(matiereGEP, mef, modalite);
    });
    return trouve ? AuProgramme : HorsProgramme;
}

// One class is enough: for classes 4 and 9, a subject carried by the programme of 9 alone is
// accepted. A course without classes is accepted too, as there is no programme to hold against it.
uint8_t MatiereAuProgrammeDesClasses(uint8_t modalite, const std::vector<uint32_t>& classes, bool programmeGEP)
{
    void* h = Handle(TableClasse);
    if (classes.empty() || !h)
        return AuProgramme;
    const auto& mef = CrochetsDesLiensGEP().MatiereAuProgrammeMEFDeLaClasse;
    // Without the base's own programme nothing is out of it.
    if (!programmeGEP && !mef)
        return AuProgramme;
    XiPositionGuard garde(h);
    for (uint32_t classe : classes)
        if (XiLireArticle(h, classe) &&
            (programmeGEP ? MatiereAuProgrammeGEPDeLaClasse(modalite) : mef(modalite)) == AuProgramme)
            return AuProgramme;
    return HorsProgramme;
}

bool CoursHorsProgrammeMEF(const uint8_t* programmeGEP)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0 || c->StatutCours != StatutCours::Enseignement)
        return false;
    // A parent course, or one of mode 5, is judged by its sons: each becomes the current course in
    // turn and goes through this same function, and the first one out of the programme stops the
    // walk.
    if (c->Parente == ParenteCours::Pere || c->ModeRepartition == 5)
        return ParcourirCoursFilsDuCoursCourant([programmeGEP] { return CoursHorsProgrammeMEF(programmeGEP) ? 1 : 0; }) != 0;
    const auto& reglage = CrochetsDesLiensGEP().UtiliserProgrammeGEP;
    // The argument wins over the base's setting, even when it points to 0. With neither an
    // argument nor a hook, the base's own programme is used.
    const bool gep = programmeGEP ? *programmeGEP != 0 : reglage && reglage();
    // The modality and the classes are copied before the loop on subjects, which therefore no
    // longer depends on the class or course positions.
    const uint8_t modalite = c->ModaliteDElection;
    const std::vector<uint32_t> classes = ClassesDuCoursCourant();
    void* matieres = Handle(TableMatiere);
    if (!matieres)
        return false;
    XiPositionGuard garde(matieres);
    // The subject has to be current for the programme test. One subject out of the programme is
    // enough to condemn the course, whereas one class is enough to save a subject.
    for (uint32_t matiere : MatieresDuCoursCourant())
        if (XiLireArticle(matieres, matiere) && MatiereAuProgrammeDesClasses(modalite, classes, gep) == HorsProgramme)
            return true;
    return false;
}

// ---- Correspondences of subjects, teachers and classes.

namespace {

// The classes of a course in the order of its relations, then its parts' classes: the order in which
// their divisions are asked for the modality.
std::vector<uint32_t> ClassesPuisPartiesDuCours(uint32_t cours)
{
    // Relations to a part of class 8 and then to class 3 give 3, 8. The order matters because the
    // first class with a modality decides, so the list is not sorted as in ClassesDuCoursCourant;
    // repeated classes only cost another look.
    std::vector<uint32_t> classes, parties;
    const TypeDomaineHebdomadaire semaines = InfosBase().SemainesAnnee;
    for (uint32_t relation : RelationsDuCours(cours)) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        GenreEtRessourceDeRelation(relation, genre, ressource);
        TypeDomaineHebdomadaire domaine;
        DomaineRelationDeRelation(relation, domaine);
        if (!semaines.EstVide() && (domaine & semaines).EstVide())
            continue;
        if (genre == GenreRessource::Classe)
            classes.push_back(ressource);
        else if (genre == GenreRessource::Partie)
            parties.push_back(ClasseDePartie(ressource));
    }
    classes.insert(classes.end(), parties.begin(), parties.end());
    return classes;
}

// The lowest modality under which a MEF of the division carries the GEP subject, or -1.
int32_t ModaliteGEPDeDivision(uint32_t division, uint32_t matiereGEP)
{
    // -1 means "not found", as 0 is itself a modality.
    int32_t trouvee = -1;
    if (division == 0 || !Handle(TableRelationMatiereMEFGEP))
        return -1;
    ParcourirMEFsDeLaDivisionGEP(division, [&] {
        const uint32_t mef = XiNumeroCourant(Handle(TableMEFGEP));
        XiPositionGuard garde(Handle(TableRelationMatiereMEFGEP));
        // The modalities are tried from 0 to 7 within one MEF, and the first MEF that carries the
        // subject ends the walk: if it does so under 3, the result is 3 even when a later MEF has
        // the subject under 1.
        for (int32_t modalite = 0; modalite < 8 && trouvee < 0; ++modalite)
            if (ChercherRelationMatiereMEFGEP(matiereGEP, mef, uint8_t(modalite)))
                trouvee = modalite;
        return trouvee >= 0;
    });
    return trouvee;
}

} // namespace

// Sets the course's modality from the GEP programme. The classes are asked in turn and the first
// answer is kept; when none answers, or when there is no GEP subject, the modality goes back to 0.
void AppliquerModaliteGEPAuCours(uint32_t cours, uint32_t matiereGEP)
{
    int32_t modalite = -1;
    if (matiereGEP != 0)
        for (uint32_t classe : ClassesPuisPartiesDuCours(cours))
            if ((modalite = ModaliteGEPDeDivision(DivisionDeClasse(classe), matiereGEP)) >= 0)
                break;
    const uint8_t actuelle = SurArticle(TableCours, cours, uint8_t(0), [](void* c) { return static_cast<TCours*>(c)->ModaliteDElection; });
    if (modalite >= 0)
        FixerModaliteDElectionCours(cours, uint8_t(modalite));
    else if (actuelle != 0)
        FixerModaliteDElectionCours(cours, 0);
}

// Called after a subject's GEP link is made or removed, so that its courses follow; the GEP
// subject is looked up here and may be 0, which resets them.
void AppliquerModalitesGEPAuxCoursDeMatiere(uint32_t matiere)
{
    const uint32_t matiereGEP = MatiereGEPAssociee(matiere, EtablissementCourant());
    // The courses are listed first and changed afterwards, so that writing to them does not
    // interfere with the walk over the subject's courses.
    std::vector<uint32_t> cours;
    ParcourirCoursDeMatiere(matiere, [&] {
        cours.push_back(CoursCourant());
        return 0;
    }, true, false);
    for (uint32_t c : cours)
        AppliquerModaliteGEPAuCours(c, matiereGEP);
}

// The search leaves the link as the current record, and both the reading of its GEP subject and
// the deletion rely on that.
void SupprimerCorrespondanceMatiere(uint32_t etablissement, uint32_t matiere)
{
    void* h = Handle(TableRelationMatiereMatiereGEP);
    if (!h || !ChercherRelationMatiereMatiereGEPDEtablissement(matiere, etablissement))
        return;
    // Copied out now, because the current record is no longer this link once it is deleted.
    const uint32_t matiereGEP = static_cast<const TRelationMatiereMatiereGEP*>(h)->MatiereGEP;
    SupprimerRelationMatiereMatiereGEPCourante(true);
    // Comes after the deletion, so that the lookup of the GEP subject sees the new state.
    AppliquerModalitesGEPAuxCoursDeMatiere(matiere);
    // Other subjects may share this GEP subject: it becomes untreated when the last link to it is
    // gone.
    if (NombreRelationsDeMatiereGEP(matiereGEP) == 0)
        ModifierMatiereGEPTraiteeN(matiereGEP, false);
}

void MettreEnCorrespondanceMatiere(uint32_t etablissement, uint32_t matiere, uint32_t matiereGEP)
{
    // Choosing nothing, or the default GEP subject, means removing the link.
    if (matiereGEP == 0 || matiereGEP == MatiereGEPParDefaut()) {
        SupprimerCorrespondanceMatiere(etablissement, matiere);
        return;
    }
    void* gep = Handle(TableMatiereGEP);
    if (!gep || !Existe(TableMatiereGEP, matiereGEP))
        return;
    // The subject has one link per establishment, so the existing one is deleted before the new
    // one is created.
    if (ChercherRelationMatiereMatiereGEPDEtablissement(matiere, etablissement))
        SupprimerRelationMatiereMatiereGEPCourante(true);
    // The code and the registration text are copied out of the GEP record because the link is
    // created with them.
    const auto [code, matricule] = SurArticle(TableMatiereGEP, matiereGEP, std::pair<std::string, std::string>{}, [](void* a) {
        const auto& m = *static_cast<const TMatiereGEP*>(a);
        return std::pair{LireTexte(&m, offsetof(TMatiereGEP, Code), sizeof m.Code),
                         LireTexte(&m, offsetof(TMatiereGEP, Matricule), sizeof m.Matricule)};
    });
    // The mark and the modalities follow only if the link was created.
    if (CreerRelationMatiereMatiereGEP(matiere, matiereGEP, code, matricule)) {
        ModifierMatiereGEPTraiteeN(matiereGEP, true);
        AppliquerModalitesGEPAuxCoursDeMatiere(matiere);
    }
}

// Keeps the link one to one within the establishment. If GEP teacher 5 was tied to teacher 1, and
// teacher 2 to GEP teacher 6, tying 2 to 5 removes both links first.
void MettreEnCorrespondanceProfesseur(uint32_t etablissement, uint32_t professeur, uint32_t professeurGEP)
{
    if (!Handle(TableRelationProfesseurProfesseurGEP) || !Existe(TableProfesseurGEP, professeurGEP))
        return;
    if (ChercherRelationDuProfesseurGEP(professeurGEP))
        SupprimerRelationProfesseurProfesseurGEPCourante(true);
    // The number of the former GEP teacher is found first, then its link is searched, which makes
    // that link current for the deletion.
    if (const uint32_t ancien = ProfesseurGEPDuProfesseur(professeur, etablissement);
        ancien != 0 && ChercherRelationProfesseurProfesseurGEP(professeur, ancien))
        SupprimerRelationProfesseurProfesseurGEPCourante(true);
    const std::string numero = Texte(TableProfesseurGEP, professeurGEP, offsetof(TProfesseurGEP, NumeroIndividu),
                                     sizeof(TProfesseurGEP::NumeroIndividu));
    if (CreerRelationProfesseurProfesseurGEP(professeur, professeurGEP, numero))
        ModifierTraiteProfesseurGEP(professeurGEP, true);
}

void SupprimerCorrespondanceProfesseur(uint32_t etablissement, uint32_t professeur)
{
    const uint32_t professeurGEP = ProfesseurGEPDuProfesseur(professeur, etablissement);
    if (professeurGEP == 0 || !ChercherRelationProfesseurProfesseurGEP(professeur, professeurGEP))
        return;
    SupprimerRelationProfesseurProfesseurGEPCourante(true);
    // The GEP teacher stays treated as long as another link names it.
    if (NombreRelationsDuProfesseurGEP(professeurGEP) == 0)
        ModifierTraiteProfesseurGEP(professeurGEP, false);
}

namespace {

// The class, its parts and the groups holding them lose their GEP divisions.
void RetirerCorrespondancesAutourDeLaClasse(uint32_t classe)
{
    // No guard is taken on the class table, so the caller has to protect its position, as
    // MettreEnCorrespondanceClasse does.
    void* h = Handle(TableClasse);
    void* parties = Handle(TablePartieDeClasse);
    if (!h || !XiLireArticle(h, classe))
        return;
    // The parts go before the class; the groups holding them lose their link inside
    // SupprimerCorrespondancePartieEnParcours, where 0 means that no group is excluded and the
    // part's division goes in any case.
    if (parties)
        for (uint32_t partie : PartiesDeLaClasse(classe)) {
            XiPositionGuard garde(parties);
            if (XiLireArticle(parties, partie))
                SupprimerCorrespondancePartieEnParcours(0);
        }
    // Read again, since the work on the parts may have moved the class table.
    if (XiLireArticle(h, classe))
        SupprimerCorrespondanceClasseCourante();
}

} // namespace

// Ties a class to a division that no other class keeps: the class's former link and those of the
// other classes on this division are withdrawn first. Nothing happens when either record does not
// exist.
void MettreEnCorrespondanceClasse(uint32_t classe, uint32_t division)
{
    void* h = Handle(TableClasse);
    if (!h || !Existe(TableClasse, classe) || !Handle(TableDivisionGEP) || !Existe(TableDivisionGEP, division))
        return;
    XiPositionGuard garde(h);
    if (DivisionDeClasse(classe) != 0)
        RetirerCorrespondancesAutourDeLaClasse(classe);
    // Listed before anything is changed, because withdrawing a class's division alters the very
    // set this walk goes through.
    std::vector<uint32_t> autres;
    ParcourirClassesDeDivisionGEP(division, [&] {
        if (XiNumeroCourant(h) != classe)
            autres.push_back(XiNumeroCourant(h));
        return false;
    });
    for (uint32_t autre : autres)
        RetirerCorrespondancesAutourDeLaClasse(autre);
    if (XiLireArticle(h, classe) && ModifierDivisionGEPClasseCourante(division)) {
        void* d = Handle(TableDivisionGEP);
        XiPositionGuard gardeDivision(d);
        // Set at the end, since withdrawing a division marks it untreated and would undo an
        // earlier mark.
        if (XiLireArticle(d, division))
            ModifierTraiteDivisionGEPCourante(true);
    }
}

// ---- Correspondences of groups.

OptionsGroupesGEP& OptionsDesGroupesGEP()
{
    // One shared set of options for the process, read at the time of each group operation.
    static OptionsGroupesGEP options;
    return options;
}

namespace {

uint32_t ClasseDeComposante(uint32_t partie) { return ClasseDePartie(partie); }

std::vector<std::pair<uint8_t, uint32_t>> ComposantesDuGroupe(uint32_t groupe)
{
    // A copy of the pairs of kind and number, so that callers can change records while they go
    // through it.
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    ParcourirComposantesDuGroupe(groupe, [&](const TVisiteRessource& v) {
        composantes.emplace_back(v.Genre, v.Ressource);
        return false;
    }, nullptr);
    return composantes;
}

} // namespace

// Tells whether the groups already tied to the GEP group could also attend this group's courses.
// It is true when there is no course or no other group, and false at the first course that one of
// them neither holds nor is free for.
bool CoursDuGroupeCompatiblesAvecGroupeGEP(uint32_t groupe, uint32_t groupeGEP)
{
    std::vector<uint32_t> cours;
    ParcourirCoursDeRessource(GenreRessource::Groupe, groupe, StatutCours::Enseignement, Annee(), {}, [&] {
        // Parent courses are left out, their sons being met by the same walk.
        if (ParenteCoursDe(CoursCourant()) != ParenteCours::Pere)
            cours.push_back(CoursCourant());
        return 0;
    });
    std::vector<uint32_t> autres;
    groupes::ParcourirGroupesDeGroupeGEP(groupeGEP, [&] {
        if (XiNumeroCourant(Handle(groupes::TableGroupe)) != groupe)
            autres.push_back(XiNumeroCourant(Handle(groupes::TableGroupe)));
        return false;
    });
    void* h = TableCoursCourante();
    if (cours.empty() || autres.empty() || !h)
        return true;
    XiPositionGuard garde(h);
    for (uint32_t c : cours) {
        if (!XiLireArticle(h, c))
            continue;
        const TCours& k = *static_cast<const TCours*>(h);
        // The weeks depend on the course's state: a course in state 2 is compared over
        // DomaineCours, one in state 0 over DomainePotentiel.
        const TypeDomaineHebdomadaire semaines = (k.Etat >= 1 && k.Etat <= 3) ? k.DomaineCours : k.DomainePotentiel;
        for (uint32_t autre : autres)
            if (NombreOccurrencesRessourceDansCours(GenreRessource::Groupe, autre, c, false, semaines) == 0 &&
                !RessourceDisponiblePourCours(GenreRessource::Groupe, autre, semaines, false))
                return false;
    }
    return true;
}

// The test on the classes and divisions comes first, and the courses are examined only if it
// passes.
bool GroupePeutCorrespondreAGroupeGEP(uint32_t groupeGEP, uint32_t groupe)
{
    return GroupeCompatibleAvecGroupeGEP(groupe, groupeGEP) && CoursDuGroupeCompatiblesAvecGroupeGEP(groupe, groupeGEP);
}

void SupprimerCorrespondanceGroupe(uint32_t groupe, bool confirmer)
{
    if (groupes::GroupeGEPDuGroupe(groupe) == 0)
        return;
    // The question is asked only when the caller wants it; calls made as a step of another
    // operation pass false.
    if (confirmer && AfficherMessage(true, TraduireCle("WinGEPSupprimerCorrespondance"), "", true, 0,
                                     BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    std::vector<uint32_t> parties;
    for (const auto& [genre, c] : ComposantesDuGroupe(groupe))
        if (genre == GenreRessource::Partie)
            parties.push_back(c);
    // The group is its own excluded group, so it does not count as a reason to keep a division. A
    // part that another group holds keeps its own.
    SupprimerCorrespondanceRessource(GenreRessource::Groupe, groupe, groupe);
    for (uint32_t partie : parties)
        SupprimerCorrespondanceRessource(GenreRessource::Partie, partie, groupe);
}

namespace {

// Renames the group after its GEP group: the name, then with "_" before it, then numbered, until one is
// free; false (the name kept) when the group refuses every name. `prefixe` tells that the GEP name was taken.
bool RenommerCommeGroupeGEP(uint32_t groupe, const std::string& nomGEP, bool& prefixe)
{
    // Reset at the start, and set once the plain GEP name has been refused.
    prefixe = false;
    constexpr size_t Largeur = 16;
    // Names are cut to 16 characters here, before the group table is asked to take them.
    std::string nom = nomGEP.substr(0, Largeur);
    for (size_t tirets = 0; tirets <= Largeur; ++tirets) {
        // A name the group already bears counts as success, without asking for a change.
        if (groupes::NomGroupe(groupe) == nom || groupes::ModifierNomGroupe(groupe, nom))
            return true;
        prefixe = true;
        // "3A LV2" becomes "_3A LV2", then "__3A LV2". A name already 16 long loses its last
        // character at each turn, so after 16 turns it is made of underscores and the loop ends.
        nom = ("_" + nom).substr(0, Largeur);
    }
    // Every prefixed form is taken: a number makes it unique, as there are fewer groups than numbers tried.
    const uint32_t essais = Nombre(groupes::TableGroupe) + 1;
    for (uint32_t n = 1; n <= essais; ++n) {
        // The suffix takes its room from the end of the GEP name: "_12" has three characters and
        // leaves 13 for the name.
        const std::string suffixe = "_" + std::to_string(n);
        if (groupes::ModifierNomGroupe(groupe, nomGEP.substr(0, Largeur - std::min(Largeur, suffixe.size())) + suffixe))
            return true;
    }
    // Without a new name there is nothing to announce, so the caller's message must not appear.
    prefixe = false;
    return false;
}

void SignalerRenommage(const std::string& nomGEP, const std::string& ancien, const std::string& nouveau)
{
    AfficherMessage(true,
                    TraduireCle("WinGEPDejaUnGroupeNomme") + " '" + nomGEP + "' \r\n" + TraduireCle("WinGEPLeGroupe") +
                        " '" + ancien + "' " + TraduireCle("WinGEPSAppelleraDesormais") + " '" + nouveau + "' ",
                    "", true, 0, BoutonsMessage::OK, 3);
}

} // namespace

// Writes the link without asking anything: the former link is removed, the GEP group marked
// treated, the group renamed if the option wants it, then the link is set and the parts receive
// their divisions. The message about the name comes last, when the records are in their final
// state.
void MettreEnCorrespondanceGroupe(uint32_t groupe, uint32_t groupeGEP)
{
    void* h = Handle(groupes::TableGroupe);
    if (!h || !Existe(groupes::TableGroupe, groupe) || !Existe(TableGroupeGEP, groupeGEP))
        return;
    // The old name is kept because the message quotes it after the renaming.
    const std::string ancien = groupes::NomGroupe(groupe), nomGEP = NomGroupeGEP(groupeGEP);
    const bool renommer = OptionsDesGroupesGEP().RenommerGroupesCommeGEP && ancien != nomGEP;
    SupprimerCorrespondanceGroupe(groupe, false);
    // If the former link is still there, the operation stops before anything is marked.
    if (groupes::GroupeGEPDuGroupe(groupe) != 0)
        return;
    // Comes after the removal, which would mark the same GEP group untreated if it was the former
    // one.
    ModifierTraiteGroupeGEP(groupeGEP, true);
    bool prefixe = false;
    if (renommer)
        RenommerCommeGroupeGEP(groupe, nomGEP, prefixe);
    DivisionsProposeesGEP proposees;
    // Called for its third argument, the pairs of part and division that it proposes, which are
    // written below.
    GroupeCompatibleAvecGroupeGEP(groupe, groupeGEP, &proposees);
    {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, groupe))
            groupes::ModifierGroupeGEPGroupeCourant(groupeGEP);
    }
    if (void* parties = Handle(TablePartieDeClasse)) {
        XiPositionGuard garde(parties);
        for (const auto& [partie, division] : proposees)
            if (XiLireArticle(parties, partie))
                ModifierDivisionGEPPartieDeClasseCourante(division);
    }
    // Announced only when the GEP name itself was taken and another form had to be used.
    if (prefixe)
        SignalerRenommage(nomGEP, ancien, groupes::NomGroupe(groupe));
}

// The dialogue around MettreEnCorrespondanceGroupe. True means that the link was made or the two
// groups merged; false means a refusal, an obstacle or a link that was already there.
bool CorrespondanceGroupeAvecGroupeGEP(uint32_t groupe, uint32_t groupeGEP)
{
    // Nothing to link in this case, but the name may still be brought into line with the GEP
    // group's.
    if (groupes::GroupeGEPDuGroupe(groupe) == groupeGEP) {
        const std::string ancien = groupes::NomGroupe(groupe), nomGEP = NomGroupeGEP(groupeGEP);
        bool prefixe = false;
        if (OptionsDesGroupesGEP().RenommerGroupesCommeGEP && ancien != nomGEP &&
            RenommerCommeGroupeGEP(groupe, nomGEP, prefixe) && prefixe)
            SignalerRenommage(nomGEP, ancien, groupes::NomGroupe(groupe));
        return false;
    }
    // A group over two classes cannot match a GEP group over three divisions; this is checked
    // before any question is put to the user.
    if (NombreClassesDuGroupe(groupe) != NombreDivisionsGEPDeGroupeGEP(groupeGEP)) {
        AfficherMessage(true, TraduireCle("WinGEPAffectationImpossible") + "\r\n" + TraduireCle("WinGEPNombreComposantesDifferent"),
                        "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    uint32_t autre = 0;
    // Stops at the first group, other than this one, that is tied to the GEP group; 0 means that
    // there is none.
    groupes::ParcourirGroupesDeGroupeGEP(groupeGEP, [&] {
        const uint32_t g = XiNumeroCourant(Handle(groupes::TableGroupe));
        if (g != groupe)
            autre = g;
        return autre != 0;
    });
    const std::string nom = groupes::NomGroupe(groupe), nomGEP = NomGroupeGEP(groupeGEP);
    if (autre != 0) {
        const std::string nomAutre = groupes::NomGroupe(autre);
        const int32_t fusion = AfficherMessage(
            true,
            TraduireCle("WinGepGroupeVOKAPourNom") + nomAutre + "'\r\n" + TraduireCle("WinGepEstDejaEnCorrespondance") +
                nomGEP + "'.\r\n\r\n" + TraduireCle("WinGepVoulezVousFusionner") + nom + TraduireCle("WinGepEt") + nomAutre +
                TraduireCle("WinGEPEnUnSeulGroupe") + "\r\n",
            "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, 1);
        // Three answers: Yes merges the groups and ends here, No goes on to tie this group in
        // place of the other, and anything else gives up.
        if (fusion == ResultatMessage::Oui) {
            IdentifierGroupes(groupe, autre, Annee());
            return true;
        }
        if (fusion != ResultatMessage::Non)
            return false;
        if (AfficherMessage(true,
                            TraduireCle("WinGepConfirmezVousLaMiseEnCorrespondance") + " " + TraduireCle("WinGEPDeGuillemet") +
                                nom + TraduireCle("WinGEPAvec") + nomGEP + "' ?\r\n",
                            "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
            return false;
        // Tested on this road alone, because without another tied group the test has nothing to
        // compare and is true.
        if (!CoursDuGroupeCompatiblesAvecGroupeGEP(groupe, groupeGEP)) {
            AfficherMessage(true,
                            TraduireCle("WinGEPLaMiseEnCorrespondanceDe") + nom + TraduireCle("WinGEPAvec") + nomGEP +
                                TraduireCle("WinGEPEstImpossible") + "\r\n" + TraduireCle("WinGEPCarVokIncompatibles"),
                            "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
            return false;
        }
        // The other group gives up its link, without a question since the user has just confirmed.
        SupprimerCorrespondanceGroupe(autre, false);
    } else if (AfficherMessage(true, TraduireCle("WinGEPConfirmerCorrespondance2Groupes"), "", true, 0,
                               BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return false;
    MettreEnCorrespondanceGroupe(groupe, groupeGEP);
    if (OptionsDesGroupesGEP().AffectationAutomatiqueActive) {
        AffectationElevesGEP a;
        AffecterElevesDuGroupe(groupe, a);
        // A message appears only if a student could not be assigned; ambiguous parts alone do not
        // set Echec.
        if (a.Echec)
            SignalerAffectationIncomplete(a);
    }
    return true;
}

// Ties the groups to the GEP groups of the same name in the establishment and returns those that
// were tied. Groups without a name or already linked are not considered.
std::vector<uint32_t> CorrespondancesAutomatiquesGroupes(uint32_t etablissement)
{
    std::vector<uint32_t> apparies;
    void* h = Handle(groupes::TableGroupe);
    if (!h || !Handle(TableGroupeGEP))
        return apparies;
    std::vector<uint32_t> candidats;
    // The candidates are listed first, as tying a group writes to the table being walked.
    for (uint32_t g : NumerosDansIndex(groupes::TableGroupe, 0))
        if (!groupes::NomGroupe(g).empty() && groupes::GroupeGEPDuGroupe(g) == 0)
            candidats.push_back(g);
    int32_t impossibles = 0;
    for (uint32_t g : candidats) {
        uint32_t groupeGEP = 0;
        {
            XiPositionGuard garde(Handle(TableGroupeGEP));
            // The search leaves the GEP group current, so its number is taken before the guard
            // puts the position back.
            if (ChercherGroupeGEP(etablissement, groupes::NomGroupe(g)))
                groupeGEP = XiNumeroCourant(Handle(TableGroupeGEP));
        }
        // A GEP group that already has a group is passed over, including one tied earlier in this
        // same loop.
        if (groupeGEP == 0 || groupes::ParcourirGroupesDeGroupeGEP(groupeGEP, [] { return true; }))
            continue;
        if (!GroupeCompatibleAvecGroupeGEP(g, groupeGEP)) {
            // These are counted for one message after the loop, instead of one per group.
            ++impossibles;
            continue;
        }
        if (!CoursDuGroupeCompatiblesAvecGroupeGEP(g, groupeGEP))
            continue;
        MettreEnCorrespondanceGroupe(g, groupeGEP);
        apparies.push_back(g);
    }
    if (impossibles > 0)
        AfficherMessage(true, TraduireCleFormat("WinGEPNgroupesCorrespondanceImpossible", {impossibles}), "", true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
    if (OptionsDesGroupesGEP().AffectationAutomatiqueActive)
        AffecterElevesAuxGroupes(apparies);
    return apparies;
}

// ---- Selectors and commands.

CrochetsSelecteursGEP& CrochetsDesSelecteursGEP()
{
    static CrochetsSelecteursGEP crochets;
    return crochets;
}

bool MatiereGEPLiee(uint32_t matiereGEP) { return NombreRelationsDeMatiereGEP(matiereGEP) != 0; }

bool ProfesseurGEPLie(uint32_t professeurGEP) { return NombreRelationsDuProfesseurGEP(professeurGEP) != 0; }

bool DivisionGEPLiee(uint32_t division)
{
    void* h = Handle(TableClasse);
    if (!h)
        return false;
    // The walk moves the class table, although the question is only whether a class exists, so the
    // position is kept.
    XiPositionGuard garde(h);
    return ParcourirClassesDeDivisionGEP(division, [] { return true; });
}

bool GroupeGEPLie(uint32_t groupeGEP)
{
    void* h = Handle(groupes::TableGroupe);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    return groupes::ParcourirGroupesDeGroupeGEP(groupeGEP, [] { return true; });
}

// Compares code and label together: a subject with the same code but another label does not count
// as an equivalent.
bool MatiereGEPSansEquivalent(uint32_t matiereGEP)
{
    const auto [code, libelle] = SurArticle(TableMatiereGEP, matiereGEP, std::pair<std::string, std::string>{}, [](void* a) {
        const auto& m = *static_cast<const TMatiereGEP*>(a);
        std::string l = LireTexte(&m, offsetof(TMatiereGEP, Libelle), sizeof m.Libelle);
        // The long label stands in for an empty short one, and the result is cut to 30 characters
        // before it is compared.
        if (l.empty())
            l = LireTexte(&m, offsetof(TMatiereGEP, LibelleLong), sizeof m.LibelleLong);
        return std::pair{LireTexte(&m, offsetof(TMatiereGEP, Code), sizeof m.Code), l.substr(0, 30)};
    });
    for (uint32_t n : NumerosDansIndex(TableMatiere, 0))
        if (CodeMatiere(n) == code && LibelleMatiere(n) == libelle)
            return false;
    return true;
}

namespace {

// The GEP record picked in the selector of `selecteur` given to `lier` (0: none picked, the link to go); false
// when the selection was given up.
bool ChoisirEtLier(uint8_t selecteur, uint32_t etablissement, const std::function<void(uint32_t choisi)>& lier)
{
    // Without a selector nothing can be chosen, and the answer is the same as for a cancelled
    // choice.
    const auto& choisir = CrochetsDesSelecteursGEP().ChoisirRessourceGEP;
    uint32_t choisi = 0;
    if (!choisir || !choisir(selecteur, etablissement, choisi))
        return false;
    // `choisi` may be 0 here: the user validated an empty choice, and `lier` has to take that as a
    // removal.
    lier(choisi);
    return true;
}

} // namespace

bool CorrespondanceMatiere(uint32_t etablissement, uint32_t matiere)
{
    // No separate case for 0, since MettreEnCorrespondanceMatiere turns it into a removal itself.
    return ChoisirEtLier(SelecteurGEP::Matiere, etablissement,
                         [&](uint32_t choisi) { MettreEnCorrespondanceMatiere(etablissement, matiere, choisi); });
}

bool CorrespondanceProfesseur(uint32_t etablissement, uint32_t professeur)
{
    return ChoisirEtLier(SelecteurGEP::Professeur, etablissement, [&](uint32_t choisi) {
        if (choisi != 0)
            MettreEnCorrespondanceProfesseur(etablissement, professeur, choisi);
        else
            SupprimerCorrespondanceProfesseur(etablissement, professeur);
    });
}

bool CorrespondanceClasse(uint32_t etablissement, uint32_t classe)
{
    return ChoisirEtLier(SelecteurGEP::Classe, etablissement, [&](uint32_t choisi) {
        if (choisi != 0) {
            MettreEnCorrespondanceClasse(classe, choisi);
        } else if (void* h = Handle(TableClasse)) {
            XiPositionGuard garde(h);
            // The removal works on the current class, so the class is read first, under a guard
            // that restores the caller's position.
            if (XiLireArticle(h, classe))
                SupprimerCorrespondanceClasseCourante();
        }
    });
}

// True tells that the user made a choice in the selector, not that the link was written: the
// result of CorrespondanceGroupeAvecGroupeGEP is not passed on.
bool CorrespondanceGroupe(uint32_t etablissement, uint32_t groupe)
{
    if (!Existe(groupes::TableGroupe, groupe))
        return false;
    // With no GEP group imported the selector would be empty, so a message replaces it.
    if (Nombre(TableGroupeGEP) == 0) {
        AfficherMessage(true, TraduireCle("WinGEPAucunGroupeImporte") + " " + NomLogicielGestion(0) + ".", "", true, 0,
                        BoutonsMessage::OK, 3);
        return false;
    }
    const auto& choisir = CrochetsDesSelecteursGEP().ChoisirGroupeGEPCompatible;
    uint32_t choisi = 0;
    if (!choisir || !choisir(groupe, etablissement, choisi))
        return false;
    if (choisi != 0)
        CorrespondanceGroupeAvecGroupeGEP(groupe, choisi);
    else
        SupprimerCorrespondanceGroupe(groupe, true);
    return true;
}

// ---- Students of the GEP groups.

namespace {

// The parts of the group that share their class with another of its parts.
std::vector<uint32_t> PartiesAmbiguesDuGroupe(uint32_t groupe, std::vector<uint32_t>& autres)
{
    std::vector<uint32_t> parties;
    for (const auto& [genre, c] : ComposantesDuGroupe(groupe))
        if (genre == GenreRessource::Partie)
            parties.push_back(c);
    std::vector<uint32_t> ambigues;
    autres.clear();
    for (uint32_t p : parties) {
        const uint32_t classe = ClasseDeComposante(p);
        // For parts 1 and 2 of class 5 and part 3 of class 6, parts 1 and 2 are ambiguous and part
        // 3 goes to `autres`. A student's class cannot tell between 1 and 2.
        const bool ambigue = std::count_if(parties.begin(), parties.end(), [&](uint32_t q) {
                                 return ClasseDeComposante(q) == classe;
                             }) > 1;
        (ambigue ? ambigues : autres).push_back(p);
    }
    return ambigues;
}

} // namespace

// Puts the students of the tied GEP group into the group's parts, matching them by class. The
// result is added to `a`, so one object can gather several groups; ambiguous parts are noted there
// and receive nobody.
void AffecterElevesDuGroupe(uint32_t groupe, AffectationElevesGEP& a)
{
    std::vector<uint32_t> parties;
    const std::vector<uint32_t> ambigues = PartiesAmbiguesDuGroupe(groupe, parties);
    for (uint32_t p : ambigues)
        if (std::find(a.PartiesAmbigues.begin(), a.PartiesAmbigues.end(), p) == a.PartiesAmbigues.end())
            a.PartiesAmbigues.push_back(p);
    if (!ambigues.empty() && std::find(a.GroupesAmbigus.begin(), a.GroupesAmbigus.end(), groupe) == a.GroupesAmbigus.end())
        a.GroupesAmbigus.push_back(groupe);
    // A part noted as ambiguous for an earlier group is taken off when it is clear in this one,
    // since it can then be filled from here.
    std::erase_if(a.PartiesAmbigues, [&](uint32_t p) { return std::find(parties.begin(), parties.end(), p) != parties.end(); });
    const uint32_t groupeGEP = groupes::GroupeGEPDuGroupe(groupe);
    void* elevesGEP = Handle(TableEleveGEP);
    if (groupeGEP == 0 || !elevesGEP || !Handle(TableEleve))
        return;
    std::vector<uint32_t> numerosGEP;
    {
        XiPositionGuard garde(elevesGEP);
        PourChaqueEleveGEPDeGroupeGEP(groupeGEP, [&] {
            // Only numbers are collected under the guard; the assignments come later, outside the
            // walk.
            numerosGEP.push_back(XiNumeroCourant(elevesGEP));
            return false;
        });
    }
    // binary_search below needs the numbers in order.
    std::sort(numerosGEP.begin(), numerosGEP.end());
    std::vector<uint32_t> eleves;
    for (uint32_t e : NumerosDansIndex(TableEleve, 0))
        if (std::binary_search(numerosGEP.begin(), numerosGEP.end(),
                               SurArticle(TableEleve, e, 0u, [](void* h) { return static_cast<const TEleve*>(h)->EleveGEP; })))
            eleves.push_back(e);
    std::sort(eleves.begin(), eleves.end());
    // Goes from the highest student number to the lowest; a student without a class matches no
    // part and is skipped.
    for (auto it = eleves.rbegin(); it != eleves.rend(); ++it) {
        const uint32_t classe = ClasseDeEleve(*it);
        if (classe == 0)
            continue;
        for (uint32_t p : parties)
            if (ClasseDeComposante(p) == classe && !AffecterEleveARessource(p, *it, GenreRessource::Partie, false))
                a.Echec = true;
    }
}

void SignalerAffectationIncomplete(const AffectationElevesGEP& a)
{
    // Without ambiguous parts there is no group to point to, so a plain message is enough;
    // otherwise the user may have the groups concerned extracted.
    if (a.PartiesAmbigues.empty()) {
        AfficherMessage(true, TraduireCle("WinGepMessageAffectationEleve"), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    if (AfficherMessage(true, TraduireCle("ConfirmationPbGepAffectationEleveGroupe"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    // The groups to look at are extracted, the others not.
    void* h = Handle(groupes::TableGroupe);
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t g : NumerosDansIndex(groupes::TableGroupe, 0)) {
        if (!XiLireArticle(h, g) || groupes::NomGroupe(g).empty())
            continue;
        const uint8_t extrait = std::find(a.GroupesAmbigus.begin(), a.GroupesAmbigus.end(), g) != a.GroupesAmbigus.end() ? 1 : 0;
        auto* groupe = static_cast<groupes::TGroupe*>(h);
        // The record is written only when its mark changes. Groups without a name keep the mark
        // they had.
        if (groupe->EstExtrait != extrait) {
            groupe->EstExtrait = extrait;
            XiModifier(h);
        }
    }
}

void AffecterElevesAuxGroupes(const std::vector<uint32_t>& liste)
{
    // Shared by the whole list, so that the user gets one report at the end.
    AffectationElevesGEP a;
    for (uint32_t g : liste)
        AffecterElevesDuGroupe(g, a);
    if (a.Echec)
        SignalerAffectationIncomplete(a);
}

// Stops at the first GEP subject of the establishment that has no equivalent; it serves to warn
// before an empty selector would open.
bool AucuneMatiereGEPSansEquivalent(uint32_t etablissement)
{
    for (uint32_t m : NumerosDansIndex(TableMatiereGEP, 0))
        if (SurArticle(TableMatiereGEP, m, 0u, [](void* a) { return static_cast<const TMatiereGEP*>(a)->Etablissement; }) ==
                etablissement &&
            MatiereGEPSansEquivalent(m))
            return false;
    return true;
}

// Creates a subject from a GEP one, or gives an existing subject its code and label. `resultat`
// holds the subject on success and 0 otherwise; the return value is also true when the name was
// already in use, so the caller has to read `resultat` to know what was done.
bool AjouterOuRemplacerMatiereDepuisGEP(bool ajouter, uint32_t etablissement, uint32_t matiere, uint32_t& resultat)
{
    resultat = 0;
    if (AucuneMatiereGEPSansEquivalent(etablissement)) {
        AfficherMessage(true, TraduireCleFormat("WinGEPAucuneMatiereGEPSansEquivalentVOK", {NomLogicielGestion(0)}), "",
                        true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    const auto& choisir = CrochetsDesSelecteursGEP().ChoisirMatiereGEPSansEquivalent;
    uint32_t matiereGEP = 0;
    // A cancelled selector and a validated empty choice both end here, with nothing changed.
    if (!choisir || !choisir(etablissement, matiereGEP) || matiereGEP == 0)
        return false;
    // The texts are copied out before the subject table is written to; the label follows the same
    // rule as in MatiereGEPSansEquivalent, so the new subject counts as an equivalent by its
    // label.
    const auto [code, libelle, matricule] =
        SurArticle(TableMatiereGEP, matiereGEP, std::tuple<std::string, std::string, std::string>{}, [](void* a) {
            const auto& m = *static_cast<const TMatiereGEP*>(a);
            std::string l = LireTexte(&m, offsetof(TMatiereGEP, Libelle), sizeof m.Libelle);
            if (l.empty())
                l = LireTexte(&m, offsetof(TMatiereGEP, LibelleLong), sizeof m.LibelleLong);
            return std::tuple{LireTexte(&m, offsetof(TMatiereGEP, Code), sizeof m.Code), l.substr(0, 30),
                              LireTexte(&m, offsetof(TMatiereGEP, Matricule), sizeof m.Matricule)};
        });
    void* h = Handle(TableMatiere);
    if (!h)
        return false;
    bool fait = false;
    if (ajouter) {
        // The subject takes the first six characters of the GEP code, while the link created
        // further down receives the whole code.
        fait = CreerMatiere(code.substr(0, 6), libelle);
        if (fait) {
            // The subject just created is the current record, and its number replaces the
            // `matiere` received, which has no use when adding.
            matiere = XiNumeroCourant(h);
            ExtraireMatiereCourante(true);
            DefinirContrainteMatieres(matiere, matiere, 1);
        }
    } else {
        // The subject has to be read first, because the change applies to the current record.
        fait = XiLireArticle(h, matiere) && ModifierCodeEtLibelleMatiereCourante(code.substr(0, 6), libelle);
    }
    if (!fait) {
        AfficherMessage(true, TraduireCle("WinGEPMatiereExisteDeja"), "", true, 0, BoutonsMessage::OK, 0);
        return true;
    }
    // A subject whose code and label were replaced gives up its old GEP links, so that it points
    // to the chosen GEP subject alone. A new subject has none.
    if (!ajouter) {
        std::vector<uint32_t> anciennes;
        PourChaqueMatiereGEPDeMatiere(matiere, [&] {
            anciennes.push_back(XiNumeroCourant(Handle(TableMatiereGEP)));
            return false;
        });
        // Deleted from a list of numbers, not within the walk, which goes through these same
        // links.
        for (uint32_t ancienne : anciennes)
            if (ChercherRelationMatiereMatiereGEP(matiere, ancienne))
                SupprimerRelationMatiereMatiereGEPCourante(true);
    }
    if (CreerRelationMatiereMatiereGEP(matiere, matiereGEP, code, matricule))
        ModifierMatiereGEPTraiteeN(matiereGEP, true);
    // Set even if the link could not be created, since the subject itself has been added or
    // changed.
    resultat = matiere;
    return true;
}
