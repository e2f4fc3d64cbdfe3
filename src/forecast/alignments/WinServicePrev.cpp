/*
 * Builds forecast services from the subject-MEF relations and keeps them in step with later
 * changes to relations, MEFs, classes and alignments. The work runs from a relation to the classes
 * of its MEF, then to a service, its links and its course. Functions read the current record of a
 * table, so walks gather record numbers first, and steps that may move a table search the record
 * again afterwards. Aligning services replaces their own courses with one shared course, and
 * taking a service out copies that course back. The hooks installed at registration bring changes
 * made in other tables here.
 */
#include "forecast/alignments/WinServicePrev.h"

#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/Temps.h"
#include "lists/ChangementCalendrierClasses.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <vector>

using namespace cadre;

// While true, a new service starts switched off and the imported services complete it.
// ServiceImporteSPO switches it on when the import teaches hours; one still off without hours is
// deleted at the end of ConstruireServicesPrevisionnels.
bool ConstructionDepuisServicesImportes = false;

// The object is made at the first call and lives to the end of the program. The reference lets a
// caller fill in the hooks; while ServicesDeLaClasse is empty, the import step of the construction
// is skipped.
CrochetsServicesImportesPrevision& CrochetsDesServicesImportesPrevision()
{
    static CrochetsServicesImportesPrevision crochets;
    return crochets;
}

namespace operations_services_prev {
namespace {

using TSPO = TServicePrevisionnel;
using TRelSPO = TRelationMatiereMEF;

// The pointer shows whichever service is current, so code that moves the table copies the record
// or calls this again instead of keeping the pointer.
TSPO* SCSPO() { return ServicePrevisionnelCourant(); }
uint32_t NSCSPO() { return NumeroServicePrevisionnelCourant(); }
void* HSSPO() { return Handle(TableServicePrevisionnel); }
TRelSPO* RCSPO() { return Article<TRelSPO>(TableRelationMatiereMEF); }
uint32_t NRCSPO() { return RelationMatiereMEFCourante(); }
// Answers 0 when the table has no handle; callers read 0 as no current record.
uint32_t NumeroDeSPO(const Table& t)
{
    void* h = Handle(t);
    return h ? XiNumeroCourant(h) : 0;
}
uint32_t ClasseCouranteSPO() { return NumeroDeSPO(TableClasse); }

// The current service's record written as it stands in the buffer (no treatment of its own).
void ReecrireServiceSPO()
{
    // Nothing is written without a current record, and the base is marked modified only when the
    // write succeeds.
    if (TSPO* s = SCSPO(); s && NSCSPO() != 0 && XiModifier(s))
        MarkCurrentBaseModified();
}

double TotalSPO(const TSPO& s) { return s.DureeClasse + s.DureeDedoublee + s.DureeReduite; }
// Zero goes through AffecterDuree as well, so that both sides are compared in the same form, as
// EgalesSPO does with DureesEgales.
bool PositiveSPO(double d) { return AffecterDuree(d) > AffecterDuree(0.0); }
bool EgalesSPO(double a, double b) { return DureesEgales(AffecterDuree(a), AffecterDuree(b)); }

// A new service of the class in the buffer, made from the relation: its subject, election modality, the
// establishment's hours, the class's head count and a group when it has split hours.
TSPO* NouveauServiceDeRelationSPO(uint32_t classe, const TRelSPO& r)
{
    // The buffer is reset before any field is set, so nothing of the previously current service
    // remains. The record is stored only when the caller adds it, which leaves time to set the
    // discipline, the weighting or the switched-off flag.
    InitialiserServicePrevisionnel();
    TSPO* s = SCSPO();
    s->Classe = classe;
    s->Matiere = r.Matiere;
    s->ModaliteDElection = r.ModaliteDElection;
    s->DureeClasse = r.DureeClasseEtablissement;
    s->DureeReduite = r.DureeReduiteEtablissement;
    s->DureeDedoublee = r.DureeDedoubleeEtablissement;
    s->Effectif = SurArticle(TableClasse, classe, int32_t(0), [](void* a) { return static_cast<TClasse*>(a)->Effectif; });
    s->NombreDeGroupes = PositiveSPO(s->DureeDedoublee) ? 1 : 0;
    return s;
}

uint32_t AlignementDuSujetSPO(uint32_t alignementMatiere)
{
    // A service that is not aligned holds 0 here, and the answer is then 0 without reading a
    // record.
    return alignementMatiere == 0 ? 0 : LireAlignementMatierePrevisionnel(alignementMatiere).AlignementPrevisionnel;
}

// The record numbers a walk visits, gathered first so that what is done with them cannot upset the walk; the
// table's position is kept.
template <class Parcours>
std::vector<uint32_t> RecueillirSPO(void* table, uint32_t (*numero)(), Parcours parcourir)
{
    // The routine given to the walk answers false so that it goes on to the end. The guard is
    // released on return, after the list is complete, so the caller finds its own record current
    // again while it holds the numbers.
    std::vector<uint32_t> numeros;
    XiPositionGuard garde(table);
    parcourir([&] { return numeros.push_back(numero()), false; });
    return numeros;
}

std::vector<uint32_t> ServicesDeLAlignementSPO(uint32_t alignement)
{
    return RecueillirSPO(HSSPO(), NSCSPO, [&](auto f) { PourChaqueServiceDeLAlignementPrevisionnel(alignement, f); });
}

std::vector<uint32_t> ServicesDuSujetSPO(uint32_t alignementMatiere)
{
    return RecueillirSPO(HSSPO(), NSCSPO, [&](auto f) { PourChaqueServiceDeLAlignementMatiere(alignementMatiere, f); });
}

// The services of a class, parents each followed by their sons.
std::vector<uint32_t> ServicesDeLaClasseEtFilsSPO(uint32_t classe)
{
    return RecueillirSPO(HSSPO(), NSCSPO, [&](auto f) { PourChaqueServiceDeLaClasse(classe, f, true); });
}

std::vector<uint32_t> ParentsDeLaClasseSPO(uint32_t classe)
{
    return RecueillirSPO(HSSPO(), NSCSPO, [&](auto f) { PourChaqueServiceDeLaClasse(classe, f); });
}

std::vector<uint32_t> RelationsDuServiceSPO(uint32_t service)
{
    return RecueillirSPO(Handle(TableRelationMatiereMEF), NRCSPO,
                         [&](auto f) { PourChaqueRelationMatiereMEFDuService(service, f); });
}

std::vector<uint32_t> ServicesDeLaRelationSPO(uint32_t relation)
{
    return RecueillirSPO(HSSPO(), NSCSPO, [&](auto f) { PourChaqueServiceDeLaRelationMatiereMEF(relation, f); });
}

std::vector<uint32_t> ClassesDuMEFSPO(uint32_t mef)
{
    std::vector<uint32_t> classes;
    PourChaqueClasseDeMEF(mef, [&] { return classes.push_back(ClasseCouranteSPO()), false; });
    return classes;
}

// `routine(classe)` for each class of the MEF, current with the relation current again (the routine may move
// both); a class or relation that cannot be read passes the class over.
void PourChaqueClasseDuMEFAvecLaRelationSPO(uint32_t mef, uint32_t relation,
                                            const std::function<void(uint32_t classe)>& routine)
{
    // The class list is complete before the first call, so the routine may create, link or delete
    // services freely. Both records are searched again on each turn because the routines read the
    // current class and the current relation, not arguments.
    for (uint32_t classe : ClassesDuMEFSPO(mef))
        if (Chercher(TableClasse, classe) && Chercher(TableRelationMatiereMEF, relation))
            routine(classe);
}

// Gives a copy, which stays valid when the relation table moves. The zeroed record is the fallback
// when the relation cannot be read, so its MEF and hours then read as 0.
TRelSPO LireRelationSPO(uint32_t relation)
{
    return SurArticle(TableRelationMatiereMEF, relation, TRelSPO{}, [](void* a) { return *static_cast<TRelSPO*>(a); });
}

uint32_t MEFDeRelationSPO(uint32_t relation) { return LireRelationSPO(relation).MEF; }

// A relation that gives no service: switched off, or a head with daughters.
bool RelationSansServiceSPO()
{
    const TRelSPO* r = RCSPO();
    return !r || NRCSPO() == 0 || r->Desactivee != 0 || RelationCouranteMere();
}

// The mother of the current relation: its head for a daughter, itself for a head.
uint32_t MereDeLaRelationCouranteSPO()
{
    const TRelSPO* r = RCSPO();
    if (!r || NRCSPO() == 0)
        return 0;
    // With head 5 and daughter 8, the answer is 5 for both. LierServiceCourantALaRelationCourante
    // therefore compares the mother with the relation before it moves a link.
    return r->PropreTete ? NRCSPO() : r->RelationMatiereMEF;
}

// Only the four line tables are copied. The level and the service or alignment that owns the
// course stay as CreerCoursPrevisionnel set them, so lines can pass between an own course and a
// shared one.
void CopierLignesSPO(const TCoursPrevisionnel& de, TCoursPrevisionnel& vers)
{
    std::memcpy(vers.TableDureeCours, de.TableDureeCours, sizeof de.TableDureeCours);
    std::memcpy(vers.TableNombreCours, de.TableNombreCours, sizeof de.TableNombreCours);
    std::memcpy(vers.TablePeriodeCours, de.TablePeriodeCours, sizeof de.TablePeriodeCours);
    std::memcpy(vers.TableGenreDureeCours, de.TableGenreDureeCours, sizeof de.TableGenreDureeCours);
}

// A new course of the service or the alignment with the lines of `modele`.
bool InsererCopieCoursSPO(const TCoursPrevisionnel& modele, uint32_t niveau, uint32_t service, uint32_t alignement)
{
    return SansChangerCourant(TableCoursPrevisionnel, [&] {
        if (!CreerCoursPrevisionnel(niveau, service, alignement))
            return false;
        // The course is read after the creation, when the new one is current; a pointer taken
        // earlier would show another course.
        TCoursPrevisionnel* c = CoursPrevisionnelCourant();
        CopierLignesSPO(modele, *c);
        if (XiModifier(c))
            MarkCurrentBaseModified();
        return true;
    });
}

// The current service's course made again from its hours (deleted first when it has one).
void RefaireCoursDuServiceCourant()
{
    // The number is captured first, since both the search and the creation need it. The 0 that
    // follows it in both calls stands for no alignment: only the service's own course is replaced,
    // never a shared one.
    const uint32_t n = NSCSPO();
    SansChangerCourant(TableCoursPrevisionnel, [n] {
        if (ChercherCoursPrevisionnel(n, 0))
            SupprimerCoursPrevisionnelCourant(true);
        return CreerCoursPrevisionnelDeService(n, 0);
    });
}

// Imported durations count half time steps.
double DureeImporteeSPO(int32_t valeur)
{
    // Durations are fractions of a day, so DureePlace times 24 times 60 gives minutes. With
    // DureePlace at 1/32, a step is 45 minutes: a value of 1 gives 22.5, cut to 22 minutes, and
    // the result is 22/1440. Cutting to whole minutes keeps half steps from leaving fractions of a
    // minute.
    const double pasMinutes = InfosBase().DureePlace * 24 * 60;
    return std::trunc(double(valeur) * pasMinutes / 2) / (24 * 60);
}

// ---- Construction --------------------------------------------------------------------------------------

// The MEF being built, set by the construction routine and read by the group services.
uint32_t MEFConstruitSPO = 0;

// The current relation R and a relation x of the same MEF give identical services.
bool RelationIdentiqueSPO(const TRelSPO& r, const TRelSPO& x)
{
    // Hours are compared through EgalesSPO, not bit by bit. A relation compared with itself
    // answers true, so a service already linked to the relation being built counts as identical.
    return x.MEF == r.MEF && x.Matiere == r.Matiere && EgalesSPO(x.DureeDedoubleeEtablissement, r.DureeDedoubleeEtablissement) &&
           EgalesSPO(x.DureeClasseEtablissement, r.DureeClasseEtablissement) && x.ModaliteDElection == r.ModaliteDElection &&
           x.Ponderation == r.Ponderation;
}

// Makes one imported group: a son in each of its classes that follows the MEF under construction,
// under a father found or created there, then a shared course for the sons. The group is marked
// first because the import presents it again for its other classes, and a second pass would double
// the sons.
void GroupeImporteSPO(const TServiceImportePrevision& importe, uint32_t construit, std::set<uint32_t>& traites)
{
    traites.insert(importe.Service);
    const TSPO modele = LireServicePrevisionnel(construit);
    const double d = DureeImporteeSPO(importe.DureeEnseignementGroupe);
    TListeCardinauxTemporaire fils;
    std::vector<uint32_t> classes;
    // An imported group may hold classes of other MEFs; they are left out, and the count that
    // remains decides below whether the son can be a split one.
    for (uint32_t c : importe.Classes)
        if (ChercherRelationClasseMEF(c, MEFConstruitSPO))
            classes.push_back(c);
    for (uint32_t classe : classes) {
        uint32_t pere = 0;
        for (uint32_t s : ParentsDeLaClasseSPO(classe)) {
            // A father must have the imported subject, the election modality of the service being
            // built and a link to the MEF. AvecArticle makes the candidate current because
            // ServiceLieAuMEF looks at the current service.
            const TSPO p = LireServicePrevisionnel(s);
            if (p.Matiere == importe.Matiere && p.ModaliteDElection == modele.ModaliteDElection &&
                AvecArticle(TableServicePrevisionnel, s, [mef = MEFConstruitSPO] { return ServiceLieAuMEF(mef); })) {
                pere = s;
                break;
            }
        }
        if (pere == 0) {
            // A class without a father gets one with no hours of its own; the discipline and
            // election modality come from the service being built. If it cannot be added, this
            // class is passed over and the others go on.
            InitialiserServicePrevisionnel();
            TSPO* s = SCSPO();
            s->Classe = classe;
            s->Matiere = importe.Matiere;
            s->Discipline = modele.Discipline;
            s->ModaliteDElection = modele.ModaliteDElection;
            s->Effectif = SurArticle(TableClasse, classe, int32_t(0), [](void* a) { return static_cast<TClasse*>(a)->Effectif; });
            if (!AjouterServicePrevisionnelCourant())
                continue;
            pere = NSCSPO();
            LierServiceAuxRelationsDuMEF(MEFConstruitSPO, false);
        }
        // CreerServiceFils uses the record in the buffer as the model of the son, so the father
        // has to be current here.
        if (!Chercher(TableServicePrevisionnel, pere))
            continue;
        const TSPO p = *SCSPO();
        // The son is split only when the group lies in a single class and either the father's
        // split hours equal the group's or the father has neither class nor split hours. For
        // example, one class with 0.0625 split and a group of 0.0625 gives a split son; the same
        // group over two classes gives whole-class sons.
        const bool dedouble = classes.size() == 1 && (EgalesSPO(p.DureeDedoublee, d) || !PositiveSPO(p.DureeClasse + p.DureeDedoublee));
        if (CreerServiceFils(d, importe.EffectifGroupe, importe.Modalite,
                             dedouble ? GenreDureePrevision::Dedoublee : GenreDureePrevision::Classe))
            AjouterEnFinDeListe(NSCSPO(), fils.L);
    }
    // Two sons or more share a course through an alignment whose colour AlignerServices picks. A
    // single son cannot be aligned, as AlignerServices refuses fewer than two services, so he gets
    // his own course; with none there is nothing to do.
    if (fils.L.Nombre >= 2)
        AlignerServices(fils.L, CouleurAlignementAucune);
    else if (fils.L.Nombre == 1)
        CreerCoursPrevisionnelDeService(fils.L.Elements[0], 0);
}

// The imported service `importe` completes the service being built (current).
void ServiceImporteSPO(const TServiceImportePrevision& importe, std::set<uint32_t>& traites)
{
    // Kept because creating sons moves the current service; it is searched again by this number
    // afterwards.
    const uint32_t n = NSCSPO();
    if (n == 0)
        return;
    TSPO* s = SCSPO();
    // Services built for an import start switched off, and taught hours are what switch them on.
    if (s->Desactive && importe.DureeEnseignee != 0) {
        s->Desactive = 0;
        ReecrireServiceSPO();
    }
    // An imported whole-class service imposes its discipline. An imported group only fills one
    // that is absent or nameless, so it cannot replace what a whole-class service set.
    if (!importe.TypeGroupe || s->Discipline == 0 || s->Discipline == DisciplineSansNom()) {
        s->Discipline = importe.Discipline;
        ReecrireServiceSPO();
    }
    if (!importe.TypeGroupe) {
        s->Modalite = importe.Modalite;
        ReecrireServiceSPO();
        const double d = DureeImporteeSPO(importe.DureeEnseignee);
        // A son is made only when the imported hours differ from the class and split hours
        // together. If the service has 0.125 and the import 0.0625, a son of 0.0625 appears; with
        // 0.125 on both sides none does. The son is split when the service has split hours.
        if (importe.DureeEnseignee != 0 && !EgalesSPO(d, s->DureeClasse + s->DureeDedoublee)) {
            const uint8_t genre = PositiveSPO(s->DureeDedoublee) ? GenreDureePrevision::Dedoublee : GenreDureePrevision::Classe;
            CreerServiceFils(d, s->Effectif, s->Modalite, genre);
            Chercher(TableServicePrevisionnel, n);
        }
    } else if (traites.count(importe.Service) == 0) {
        GroupeImporteSPO(importe, n, traites);
        Chercher(TableServicePrevisionnel, n);
    }
}

// The relation, the class-MEF pair's class and MEF current.
void ConstruireServiceDeRelationPourClasse(std::set<uint32_t>& traites)
{
    if (RelationSansServiceSPO())
        return;
    // Both tables are put back on return, as callers run this for one class or relation after
    // another. The relation is then copied, since the searches below move its table.
    XiPositionGuard gardeService(HSSPO());
    XiPositionGuard gardeLien(Handle(TableRelationServiceMatiereMEF));
    const TRelSPO r = *RCSPO();
    const uint32_t classe = ClasseCouranteSPO();
    // Set before any imported service is handled: GroupeImporteSPO reads it to keep the MEF's
    // classes and to find or link the fathers.
    MEFConstruitSPO = r.MEF;
    // 2. A service to take again.
    uint32_t service = 0;
    for (uint32_t s : ParentsDeLaClasseSPO(classe)) {
        const TSPO p = LireServicePrevisionnel(s);
        if (p.Matiere != r.Matiere || p.ModaliteDElection != r.ModaliteDElection)
            continue;
        // `identique` means that the service already answers an identical relation of this MEF;
        // `autre` means that it is linked to a relation of the same subject in another MEF.
        bool identique = false, autre = false;
        for (uint32_t x : RelationsDuServiceSPO(s)) {
            const TRelSPO lr = LireRelationSPO(x);
            if (RelationIdentiqueSPO(r, lr))
                identique = true;
            else if (lr.MEF != r.MEF && lr.Matiere == r.Matiere)
                autre = true;
        }
        const bool avecFils = p.NombreDeFils != 0;
        // A service with sons is taken again only for an identical relation, which keeps its sons.
        // One without sons is taken only when it comes from another MEF: if a class follows MEFs 1
        // and 2, the service made for 1 is reused for 2. Two identical relations of one MEF
        // therefore still give two services.
        if ((avecFils && identique) || (!avecFils && !identique && autre)) {
            service = s;
            break;
        }
    }
    if (service != 0 && Chercher(TableServicePrevisionnel, service)) {
        // 3. It takes the relation's hours.
        TSPO* s = SCSPO();
        s->DureeClasse = r.DureeClasseEtablissement;
        s->DureeReduite = r.DureeReduiteEtablissement;
        s->DureeDedoublee = r.DureeDedoubleeEtablissement;
        s->ModaliteDElection = r.ModaliteDElection;
        s->Ponderation = r.Ponderation;
        ReecrireServiceSPO();
        // The course is made again only when the service has its own. An aligned service finds
        // none under this search, and its shared course stays as it is.
        if (SansChangerCourant(TableCoursPrevisionnel, [service] { return ChercherCoursPrevisionnel(service, 0); }))
            RefaireCoursDuServiceCourant();
    } else {
        // 4. A new one.
        TSPO* s = NouveauServiceDeRelationSPO(classe, r);
        s->Discipline = r.Discipline;
        s->Ponderation = r.Ponderation;
        // Besides the import case, a service whose three durations add up to nothing starts
        // switched off.
        s->Desactive = ConstructionDepuisServicesImportes || !PositiveSPO(TotalSPO(*s));
        if (!AjouterServicePrevisionnelCourant())
            return;
        service = NSCSPO();
        CreerCoursPrevisionnelDeService(service, 0);
        Chercher(TableServicePrevisionnel, service);
    }
    // 5. Linked to the relations of the MEF it stands for.
    LierServiceAuxRelationsDuMEF(r.MEF, true);
    // Linking may have moved the service table, and the steps that follow expect this service to
    // be current.
    Chercher(TableServicePrevisionnel, service);
    // 6. The imported services complete it.
    if (ConstructionDepuisServicesImportes && CrochetsDesServicesImportesPrevision().ServicesDeLaClasse)
        for (const TServiceImportePrevision& importe :
             CrochetsDesServicesImportesPrevision().ServicesDeLaClasse(classe, r.Matiere, r.ModaliteDElection)) {
            // Each imported service can create fathers, sons and alignments, so the service is
            // searched again on every turn, and passed over if it can no longer be read.
            if (Chercher(TableServicePrevisionnel, service))
                ServiceImporteSPO(importe, traites);
        }
    // 7. A service without discipline takes that of a service of its subject in the MEF's classes, else in
    // the classes of every MEF of the class.
    if (Chercher(TableServicePrevisionnel, service) && SCSPO()->Discipline < 2) {
        const uint32_t matiere = SCSPO()->Matiere;
        uint32_t discipline = 0;
        bool trouve = false;
        const auto chercher = [&](const std::vector<uint32_t>& classes) {
            for (uint32_t c : classes)
                for (uint32_t s : ServicesDeLaClasseEtFilsSPO(c)) {
                    const TSPO x = LireServicePrevisionnel(s);
                    if (x.Matiere == matiere) {
                        trouve = true;
                        discipline = s == service ? 0 : x.Discipline;
                        return;
                    }
                }
        };
        chercher(ClassesDuMEFSPO(r.MEF));
        if (!trouve)
            for (uint32_t m : MEFsSuivisParLaClasse(classe))
                if (!trouve)
                    chercher(ClassesDuMEFSPO(m));
        if (discipline != 0 && Chercher(TableServicePrevisionnel, service)) {
            SCSPO()->Discipline = discipline;
            ReecrireServiceSPO();
        }
    }
    // 8. Import: the hours its sons do not cover go to a whole-class son.
    if (ConstructionDepuisServicesImportes && Chercher(TableServicePrevisionnel, service) && SCSPO()->NombreDeFils != 0) {
        // Each son counts for his class hours. With a total of 0.125 and sons adding up to 0.0625,
        // a whole-class son of 0.0625 is added; with nothing left over, none is. The father is
        // searched again after the walk because CreerServiceFilsClasse starts from the current
        // service.
        double fils = 0;
        PourChaqueFilsServicePrevisionnel(service, [&] { return fils += SCSPO()->DureeClasse, false; });
        if (Chercher(TableServicePrevisionnel, service) && PositiveSPO(TotalSPO(*SCSPO()) - fils))
            CreerServiceFilsClasse(TotalSPO(*SCSPO()) - fils);
    }
}

void ConstruireServicesDeRelationPourClassesDuMEF(std::set<uint32_t>& traites)
{
    XiPositionGuard gardeClasse(Handle(TableClasse));
    // Kept because building moves the relation table; the relation is made current again at the
    // end for the caller.
    const uint32_t relation = NRCSPO();
    PourChaqueClasseDuMEFAvecLaRelationSPO(NumeroDeSPO(TableMEF), relation,
                                           [&traites](uint32_t) { ConstruireServiceDeRelationPourClasse(traites); });
    Chercher(TableRelationMatiereMEF, relation);
}

// ---- Hooks ---------------------------------------------------------------------------------------------

// The relation's services, split ones or not, for an old base's head count.
TServicesDeRelation ServicesDeRelationPourEffectif(uint32_t relation, bool dedoubles)
{
    // The MEF's head count is added once for each service kept. With a MEF of 30 and two
    // whole-class services of 28 and 0 pupils, asking for those not split gives a sum of 60, a
    // count of 2 and a last head count of 28.
    TServicesDeRelation resultat;
    const uint32_t effectifMEF = ValeurEffectifMEF(MEFDeRelationSPO(relation));
    for (uint32_t s : ServicesDeLaRelationSPO(relation)) {
        const TSPO x = LireServicePrevisionnel(s);
        if (PositiveSPO(x.DureeDedoublee) != dedoubles)
            continue;
        resultat.SommeEffectifsMEF += effectifMEF;
        ++resultat.Nombre;
        // A head count of 0 or less does not overwrite one found on an earlier service.
        if (x.Effectif > 0)
            resultat.DernierEffectif = uint32_t(x.Effectif);
    }
    return resultat;
}

// The links of `de`'s services moved to `vers` (for the split ones alone with `dedoubles`).
void DeplacerLiensSPO(uint32_t de, uint32_t vers, bool seulementDedoubles)
{
    // Works service by service on a list gathered beforehand, because moving or deleting a link
    // changes the very walk that finds the services.
    XiPositionGuard garde(Handle(TableRelationServiceMatiereMEF));
    for (uint32_t s : ServicesDeLaRelationSPO(de)) {
        if (seulementDedoubles && !PositiveSPO(LireServicePrevisionnel(s).DureeDedoublee))
            continue;
        if (!ChercherLienServiceMatiereMEF(s, de))
            continue;
        // A service already linked to `vers` just loses its old link, which avoids a second link
        // for the same pair; otherwise the link itself is changed. The old link is searched again
        // in both branches because looking for the other one moves the current link.
        if (ChercherLienServiceMatiereMEF(s, vers)) {
            if (ChercherLienServiceMatiereMEF(s, de))
                SupprimerLienServiceMatiereMEF(true);
        } else if (ChercherLienServiceMatiereMEF(s, de)) {
            ModifierRelationLienServiceMatiereMEF(vers);
        }
    }
}

// The relation's services follow its subject, weighting and election modality: a service it alone gives takes
// them; one shared with other relations loses this link and the class gets its own service for the relation.
void ServicesSuiventLaRelation(uint32_t relation)
{
    const TRelSPO r = LireRelationSPO(relation);
    for (uint32_t s : ServicesDeLaRelationSPO(relation)) {
        const TSPO x = LireServicePrevisionnel(s);
        // A service that already agrees is left alone, so repeated calls for one change do no
        // further work.
        if (x.Matiere == r.Matiere && x.Ponderation == r.Ponderation && x.ModaliteDElection == r.ModaliteDElection)
            continue;
        // With this relation as the only link, no other relation depends on the service, and it
        // can be changed in place.
        if (RelationsDuServiceSPO(s).size() <= 1) {
            AvecArticle(TableServicePrevisionnel, s, [&] {
                SCSPO()->Matiere = r.Matiere;
                SCSPO()->Ponderation = r.Ponderation;
                SCSPO()->ModaliteDElection = r.ModaliteDElection;
                ReecrireServiceSPO();
                return true;
            });
            continue;
        }
        SansChangerCourant(TableRelationServiceMatiereMEF, [&] {
            return ChercherLienServiceMatiereMEF(s, relation) && SupprimerLienServiceMatiereMEF(true);
        });
        // The replacement is made for the current class from the current relation, so both are set
        // first. If a service is linked to relations 4 and 9 and the subject of 9 changes, 4 keeps
        // the service and the class gets another, found or created, for 9.
        XiPositionGuard gardeClasse(Handle(TableClasse));
        AvecArticle(TableRelationMatiereMEF, relation, [&] {
            if (Chercher(TableClasse, x.Classe))
                CreerOuLierServiceDeRelationPourClasseCourante();
            return true;
        });
    }
}

// A school duration of the relation changed: from 0 its services are made when its MEF has a level, else the
// services it alone gives take the new hours (a shared one is given up for a service of the relation's own).
void DureeDeRelationChangee(uint32_t relation, int32_t genre, double ancienne)
{
    const TRelSPO r = LireRelationSPO(relation);
    // Hours appearing where there were none mean that services may be lacking, so they are found
    // or created in the MEF's classes. When the MEF has no level, the code goes on and updates the
    // services that exist.
    if (!PositiveSPO(ancienne) && NiveauMEF(r.MEF) != 0) {
        AvecArticle(TableRelationMatiereMEF, relation, [] { return CreerOuLierServicesDeRelationCourante(), true; });
        return;
    }
    // The kind is 0 for class hours, 1 for split hours and anything else for reduced hours; the
    // same mapping picks the setter further down.
    const double duree = genre == 0 ? r.DureeClasseEtablissement
                                    : genre == 1 ? r.DureeDedoubleeEtablissement : r.DureeReduiteEtablissement;
    for (uint32_t s : ServicesDeLaRelationSPO(relation)) {
        // A shared service cannot take the new hours without changing them for its other relations
        // too. Its link to this relation is removed, and its class finds or creates a service that
        // matches.
        if (RelationsDuServiceSPO(s).size() > 1) {
            const TSPO x = LireServicePrevisionnel(s);
            SansChangerCourant(TableRelationServiceMatiereMEF, [&] {
                return ChercherLienServiceMatiereMEF(s, relation) && SupprimerLienServiceMatiereMEF(true);
            });
            XiPositionGuard gardeClasse(Handle(TableClasse));
            AvecArticle(TableRelationMatiereMEF, relation, [&] {
                if (Chercher(TableClasse, x.Classe))
                    CreerOuLierServiceDeRelationPourClasseCourante();
                return true;
            });
            continue;
        }
        // The setters work on the current service and also bring its course up to date, so the
        // hours are not written directly here.
        AvecArticle(TableServicePrevisionnel, s, [&] {
            if (genre == 0)
                ModifierDureeClasseServiceCourant(duree);
            else if (genre == 1)
                ModifierDureeDedoubleeServiceCourant(duree);
            else
                ModifierDureeReduiteServiceCourant(duree);
            return true;
        });
    }
}

// A daughter made by hand: the first one takes its head's services, a later one gets its own when the MEF has
// a level.
void FilleDeRelationCreee(uint32_t tete, uint32_t fille, bool premiere)
{
    // Once a head has a daughter it gives no service itself, so its links pass to the first
    // daughter instead of services being made anew.
    if (premiere) {
        DeplacerLiensSPO(tete, fille, false);
        return;
    }
    if (NiveauMEF(MEFDeRelationSPO(fille)) != 0)
        AvecArticle(TableRelationMatiereMEF, fille, [] { return CreerOuLierServicesDeRelationCourante(), true; });
}

// The services of the relations of the MEF keep the level of their class in their course.
void NiveauDuMEFChange(uint32_t mef)
{
    XiPositionGuard garde(HSSPO());
    std::vector<uint32_t> relations;
    {
        // This guard has its own block, so that the relation table is back in place before the
        // services are visited.
        XiPositionGuard gardeRelation(Handle(TableRelationMatiereMEF));
        PourChaqueRelationMatiereMEFDuMEF(mef, [&] { return relations.push_back(NRCSPO()), false; });
    }
    for (uint32_t relation : relations)
        for (uint32_t s : ServicesDeLaRelationSPO(relation))
            AvecArticle(TableServicePrevisionnel, s, [] { return MettreAJourNiveauCoursDuServiceCourant(), true; });
}

// A class's new level: each of its services leaves its alignment and its course takes the level.
void NiveauDeClasseChange(uint32_t classe)
{
    XiPositionGuard garde(HSSPO());
    // All the services of the class leave their alignments before any course is given a level,
    // because the level of an aligned course depends on every service that shares it.
    for (uint32_t s : ServicesDeLaClasseEtFilsSPO(classe))
        AvecArticle(TableServicePrevisionnel, s, [] {
            SortirServiceCourantDeSonAlignement(false);
            return true;
        });
    // The list is gathered again after the alignments were changed. Services that have left theirs
    // now take the level of the class itself.
    for (uint32_t s : ServicesDeLaClasseEtFilsSPO(classe))
        AvecArticle(TableServicePrevisionnel, s, [] { return MettreAJourNiveauCoursDuServiceCourant(), true; });
}

void InstallerCrochetsSP()
{
    // A service going leaves its alignment first: a father's undone, a son out of his father's.
    InscrireEtapeSuppression(TableServicePrevisionnel, RangSuppressionServicePrevisionnel::Alignement, [](uint32_t n) {
        // The service is read here by its number, as another one may be current when the deletion
        // starts. The handle's guard puts that one back.
        void* h = Handle(TableServicePrevisionnel);
        XiPositionGuard garde(h);
        if (!XiLireArticle(h, n))
            return;
        // For a son, `true` excludes him when the alignment is broken up, so no new alignment is
        // made for a service about to disappear.
        if (ServicePrevisionnelCourant()->EstPere)
            DefaireAlignementServicePrevisionnel();
        else
            SortirServiceCourantDeSonAlignement(true);
    });
    // A child switched off leaves his father's alignment.
    InscrireEtapeChangement(TableServicePrevisionnel, RangChangementServicePrevisionnel::Alignement,
                            [](uint32_t service, const TChangement& c) {
        // Only a change of the switched-off flag to a nonzero value counts, and only for a son.
        // The father test reads the current service, so the changed service must be current when
        // this step runs.
        const TServicePrevisionnel* s = ServicePrevisionnelCourant();
        if (c.champ != offsetof(TServicePrevisionnel, Desactive) || c.nouveau == 0 || !s || s->EstPere)
            return;
        AvecArticle(TableServicePrevisionnel, service, [] { return SortirServiceCourantDeSonAlignement(false), true; });
    });
    // A service whose subject alignment goes takes an own course.
    InscrireSuivi(TableServicePrevisionnel, OccasionSuiviServicePrevisionnel::Detachement,
                  RangSuiviServicePrevisionnel::Alignements, [](uint32_t service) -> TSuiviApres {
        AvecArticle(TableServicePrevisionnel, service, [] { return DetacherServiceCourantDeSonAlignement(), true; });
        return {};
    });
    CrochetsDesCoursPrevisionnels().NiveauDeLAlignement = NiveauDeLAlignement;
    CrochetsChangementCalendrierClasses& calendrier = CrochetsDuChangementCalendrierClasses();
    calendrier.ClassesAlignees = [](uint32_t classe, const std::function<void(uint32_t)>& visiter) {
        // The walk includes the class itself when it has an aligned service, so it is filtered out
        // here. Answering 0 keeps the walk going.
        PourChaqueClasseAligneeAvecClasse(classe, [&] {
            if (ClasseCouranteSPO() != classe)
                visiter(ClasseCouranteSPO());
            return 0;
        });
    };
    // Every alignment holding both classes dissolved, each service given an own course.
    calendrier.SupprimerAlignementsCommuns = [](uint32_t classe, uint32_t autre) {
        // The alignments are collected before any is dissolved, and the set keeps one entry where
        // several services of the class share an alignment. Existence is tested again since
        // dissolving one may have effects on the rest.
        std::set<uint32_t> alignements;
        PourChaqueServiceAligneDeClasseAvecClasse(classe, autre, [&] {
            alignements.insert(NumeroAlignementPrevisionnelCourant());
            return 0;
        });
        for (uint32_t a : alignements)
            if (AlignementPrevisionnelExiste(a))
                DissoudreAlignementPrevisionnel(a, 0);
    };
    InscrireEtapeChangement(TableMEF, RangChangementMEF::ServicesPrevisionnels, [](uint32_t mef, const TChangement& c) {
        if (c.champ == offsetof(TMEF, Niveau))
            NiveauDuMEFChange(mef);
    });
    CrochetsClasses& classes = CrochetsDesClasses();
    // A routine already installed is kept in `avant` and called first, so this one adds to it
    // instead of replacing it.
    classes.NiveauModifie = [avant = crochets::Envelopper(classes.NiveauModifie)](uint32_t classe, uint32_t ancien,
                                                                                   uint32_t nouveau, bool reporter) {
        if (avant)
            avant(classe, ancien, nouveau, reporter);
        NiveauDeClasseChange(classe);
    };
    // The relation's services follow its subject, weighting, election modality and school durations, and are
    // unlinked or made again when it is switched off or on.
    InscrireEtapeChangement(TableRelationMatiereMEF, RangChangementRelationMatiereMEF::ServicesPrevisionnels,
                            [](uint32_t relation, const TChangement& c) {
        using R = TRelationMatiereMEF;
        // The fields that identify a service go to ServicesSuiventLaRelation, the switch to
        // unlinking or building, and the rest are sorted out by the kind of duration.
        switch (c.champ) {
        case offsetof(R, Matiere):
        case offsetof(R, Ponderation):
        case offsetof(R, ModaliteDElection):
            return ServicesSuiventLaRelation(relation);
        case offsetof(R, Desactivee):
            if (c.nouveau != 0)
                DelierRelationCouranteDeSesServices();
            else
                ConstruireServicesDeRelationCourante();
            return;
        default:
            // A negative kind marks a field that is not a duration; nothing in the services
            // depends on it.
            if (c.genre < 0)
                return;
            // Services are first brought in line on subject, weighting and election modality; the
            // hours follow only when the school duration really moved.
            ServicesSuiventLaRelation(relation);
            if (DureeEtablissementDeplacee(c))
                DureeDeRelationChangee(relation, c.genre, c.ancien);
        }
    });
    CrochetsDesRelationsMatiereMEF().ServicesDeRelation = ServicesDeRelationPourEffectif;
    namespace Occasion = OccasionSuiviRelationMatiereMEF;
    constexpr int32_t rang = RangSuiviRelationMatiereMEF::ServicesPrevisionnels;
    // Whether the head had a daughter is asked before the new one is added.
    InscrireSuivi(TableRelationMatiereMEF, Occasion::FilleCreee, rang, [](uint32_t tete) -> TSuiviApres {
        const bool premiere = !RelationMatiereMEFAUneFille(tete);
        return [tete, premiere](uint32_t fille) { FilleDeRelationCreee(tete, fille, premiere); };
    });
    // A head's last daughter gone: the services of the classes of the daughter's MEF made again.
    InscrireSuivi(TableRelationMatiereMEF, Occasion::Suppression, rang, [](uint32_t relation) -> TSuiviApres {
        // The relation is read now, while it still exists; the returned routine runs after the
        // deletion and uses only the captured numbers.
        const TRelSPO r = LireRelationSPO(relation);
        const uint32_t tete = r.PropreTete ? 0 : r.RelationMatiereMEF, mef = r.MEF;
        if (tete == 0)
            return {};
        return [tete, mef](uint32_t) {
            // A head gives services again only when its last daughter is gone. With head 5 and
            // daughters 8 and 9, deleting 8 does nothing here and deleting 9 rebuilds the
            // services.
            if (!RelationMatiereMEFExiste(tete) || RelationMatiereMEFAUneFille(tete))
                return;
            XiPositionGuard garde(Handle(TableClasse));
            for (uint32_t classe : ClassesDuMEFSPO(mef))
                ConstruireServicesClasseMEFDe(mef, classe);
        };
    });
    // An old relation split in two: its split services go to the copy.
    InscrireSuivi(TableRelationMatiereMEF, Occasion::Dedoublement, rang, [](uint32_t relation) -> TSuiviApres {
        return [relation](uint32_t copie) { DeplacerLiensSPO(relation, copie, true); };
    });
    // A relation's services go first when it goes; a relation that made a service is used.
    InscrireEtapeSuppression(TableRelationMatiereMEF, RangSuppressionRelationMatiereMEF::ServicesPrevisionnels,
                             [](uint32_t relation) {
                                 AvecArticle(TableRelationMatiereMEF, relation,
                                             [] { return DelierRelationCouranteDeSesServices(), true; });
                             });
    InscrireSondeUtilisation(TableRelationMatiereMEF, BitUtilisationRelationMatiereMEF::ServicesPrevisionnels,
                             [](uint32_t relation) {
                                 // Answering true stops at the first service found, which is
                                 // enough to count the relation as used.
                                 return PourChaqueServiceDeLaRelationMatiereMEF(relation, [] { return true; });
                             });
}

} // namespace
} // namespace operations_services_prev

using namespace operations_services_prev;

// Until this has run, changes to relations, MEFs and class levels do not reach the services, and a
// deleted service does not leave its alignment.
void InscrireOperationsServicesPrevisionnels()
{
    VOK_UNITE_INSCRITE();
    InstallerCrochetsSP();
}

// ---- Levels ----------------------------------------------------------------------------------------------

uint32_t NiveauDuServiceCourant()
{
    const TSPO* s = SCSPO();
    // 0 stands both for no current service and for a mixed alignment in NiveauDeLAlignement, so it
    // must not be taken for a real level.
    return s && NSCSPO() != 0 ? NiveauClasse(s->Classe) : 0;
}

uint32_t NiveauDuService(uint32_t service)
{
    return ServicePrevisionnelExiste(service) ? NiveauClasse(LireServicePrevisionnel(service).Classe) : 0;
}

// The level shared by all the services of the alignment. Levels 3 and 3 give 3, levels 3 and 4
// give 0, and an alignment without services gives 0xFFFFFFFF, which keeps the empty case apart
// from the mixed one.
uint32_t NiveauDeLAlignement(uint32_t alignement)
{
    const std::vector<uint32_t> services = ServicesDeLAlignementSPO(alignement);
    if (services.empty())
        return 0xFFFFFFFF;
    const uint32_t niveau = NiveauDuService(services.front());
    for (uint32_t s : services)
        if (NiveauDuService(s) != niveau)
            return 0;
    return niveau;
}

// `change` is set to true when a course was modified and is never set to false, so a caller can
// pass the same variable for many services but has to initialise it.
void MettreAJourNiveauCoursDuServiceCourant(bool* change)
{
    const TSPO* s = SCSPO();
    if (!s || NSCSPO() == 0)
        return;
    const uint32_t alignement = AlignementDuSujetSPO(s->AlignementMatierePrevisionnel);
    // An aligned course holds the level its services share.
    const uint32_t niveau = alignement != 0 ? NiveauDeLAlignement(alignement) : NiveauClasse(s->Classe);
    SansChangerCourant(TableCoursPrevisionnel, [&] {
        // The search finds the course the service uses, own or shared. No course, or one already
        // at the level, means no write.
        if (!ChercherCoursPrevisionnelDuServiceCourant() || CoursPrevisionnelCourant()->Niveau == niveau)
            return false;
        if (ModifierNiveauCoursPrevisionnel(niveau) && change)
            *change = true;
        return true;
    });
}

// ---- Sons ------------------------------------------------------------------------------------------------

namespace {
// Expects the son's record ready in the buffer and the father's number as argument. On success the
// son is current; on failure the father is, so a caller that needs the father afterwards must
// search him again.
bool AjouterFilsSPO(uint32_t pere)
{
    if (!AjouterServicePrevisionnelCourant()) {
        Chercher(TableServicePrevisionnel, pere);
        return false;
    }
    const uint32_t fils = NSCSPO();
    if (!AjouterRelationServicesPrevisionnels(pere, fils)) {
        // A son without a link to his father must not stay, so the service just added is deleted
        // when the relation cannot be made.
        SupprimerServicePrevisionnelDeNumero(fils);
        Chercher(TableServicePrevisionnel, pere);
        return false;
    }
    // The count is raised once the son stands; a father with sons has no course of its own.
    AvecArticle(TableServicePrevisionnel, pere, [pere] {
        ++SCSPO()->NombreDeFils;
        ReecrireServiceSPO();
        SansChangerCourant(TableCoursPrevisionnel,
                           [pere] { return ChercherCoursPrevisionnel(pere, 0) && SupprimerCoursPrevisionnelCourant(true); });
        return true;
    });
    return Chercher(TableServicePrevisionnel, fils);
}
} // namespace

// The son starts from the father's record in the buffer, so the class, subject and discipline
// carry over without being copied. Changing the buffer does not alter the stored father, because
// it is added as a new record. Nothing may move the service table between the first line and the
// addition.
bool CreerServiceFils(double duree, int32_t effectif, uint32_t modalite, uint8_t genre)
{
    TSPO* s = SCSPO();
    const uint32_t pere = NSCSPO();
    if (!s || pere == 0)
        return false;
    s->EstPere = 0;
    s->NombreDeFils = 0;
    s->Effectif = effectif;
    s->NombreDeGroupes = genre != 0 ? 1 : 0;
    // At most one of the three durations is set: 0.0625 with the split kind gives 0, 0.0625 and 0,
    // whatever hours the father has.
    s->DureeClasse = genre == GenreDureePrevision::Classe ? duree : 0;
    s->DureeDedoublee = genre == GenreDureePrevision::Dedoublee ? duree : 0;
    s->DureeReduite = genre == GenreDureePrevision::Reduite ? duree : 0;
    s->Modalite = modalite;
    return AjouterFilsSPO(pere);
}

// Unlike CreerServiceFils, it leaves the head count and the modality as the father has them.
bool CreerServiceFilsClasse(double duree)
{
    TSPO* s = SCSPO();
    const uint32_t pere = NSCSPO();
    if (!s || pere == 0)
        return false;
    s->EstPere = 0;
    s->NombreDeFils = 0;
    s->NombreDeGroupes = 0;
    s->DureeClasse = duree;
    s->DureeDedoublee = 0;
    s->DureeReduite = 0;
    return AjouterFilsSPO(pere);
}

// ---- Alignments ------------------------------------------------------------------------------------------

bool AlignerServices(const TListeCardinaux& liste, uint32_t couleur)
{
    // Numbers that no longer exist are dropped first. If fewer than two remain, the answer is
    // false and nothing has been changed.
    std::vector<uint32_t> services;
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (ServicePrevisionnelExiste(liste.Elements[i]))
            services.push_back(liste.Elements[i]);
    if (services.size() < 2)
        return false;
    XiPositionGuard garde(HSSPO());
    // The level of the first service guides the choice of colour, and CouleurAlignementAucune is
    // the value that asks for that choice.
    if (couleur == CouleurAlignementAucune)
        couleur = CouleurAlignementLaMoinsUtilisee(NiveauDuService(services.front()));
    // A service already aligned leaves its alignment first, so that no alignment keeps a service it lost.
    for (uint32_t s : services)
        AvecArticle(TableServicePrevisionnel, s, [] { return SortirServiceCourantDeSonAlignement(true), true; });
    if (!CreerAlignementPrevisionnel(MatiereSansNom(), couleur))
        return false;
    // Kept as a number because the loop below works on several tables, and the attachments, the
    // subject and the shared course all refer to it.
    const uint32_t alignement = NumeroAlignementPrevisionnelCourant();
    bool coursGarde = false;
    TCoursPrevisionnel copie{};
    // Services of one subject share a subject alignment: subjects 7, 7 and 9 create two, and the
    // second service of subject 7 finds the first entry.
    std::map<uint32_t, uint32_t> sujets; // subject -> subject alignment
    for (uint32_t service : services) {
        if (!Chercher(TableServicePrevisionnel, service))
            continue;
        SansChangerCourant(TableCoursPrevisionnel, [&] {
            if (!ChercherCoursPrevisionnel(service, 0))
                return false;
            // The first own course met becomes the model for the shared one. Every own course is
            // then deleted, because an aligned service uses the course of its alignment.
            if (!coursGarde) {
                copie = *CoursPrevisionnelCourant();
                coursGarde = true;
            }
            return SupprimerCoursPrevisionnelCourant(true);
        });
        Chercher(TableServicePrevisionnel, service);
        const uint32_t matiere = SCSPO()->Matiere;
        auto it = sujets.find(matiere);
        if (it == sujets.end()) {
            uint32_t am = 0;
            SansChangerCourant(TableAlignementMatierePrevisionnel, [&] {
                if (!CreerAlignementMatierePrevisionnel(matiere, alignement))
                    return false;
                am = NumeroAlignementMatierePrevisionnelCourant();
                return true;
            });
            if (am == 0)
                continue;
            it = sujets.emplace(matiere, am).first;
        }
        // Creating a subject alignment can move the service table, so the service is made current
        // again before its record is written.
        Chercher(TableServicePrevisionnel, service);
        SCSPO()->AlignementMatierePrevisionnel = it->second;
        ReecrireServiceSPO();
        // The teacher of each service is recorded on the subject alignment, where
        // PourChaqueProfesseurDuServiceCourant looks for an aligned service. Two services with the
        // same teacher and subject give one pair: the second creation is refused, and its answer
        // is not needed.
        if (const uint32_t p = SCSPO()->Professeur; p != 0)
            SansChangerCourant(TableRelationAlignementMatiere, [&] { return CreerRelationAlignementMatiere(p, it->second); });
    }
    // The alignment was created with the nameless subject; a single common subject replaces it,
    // while mixed subjects leave it nameless.
    if (sujets.size() == 1)
        AvecArticle(TableAlignementPrevisionnel, alignement,
                    [&] { return ModifierMatiereAlignementPrevisionnel(sujets.begin()->first); });
    // The shared course comes last because its level is computed from the services attached above;
    // before that, NiveauDeLAlignement would find none. If no service had a course, it is made
    // from the first service.
    if (coursGarde)
        InsererCopieCoursSPO(copie, NiveauDeLAlignement(alignement), 0, alignement);
    else
        CreerCoursPrevisionnelDeService(services.front(), alignement);
    MarkCurrentBaseModified();
    return true;
}

// Takes the service out in one of three ways, depending on who would remain, so that no alignment
// is left with one service and no subject alignment with none. With `exclure`, the service is
// named as excluded to the routines that break up the alignment.
void SortirServiceCourantDeSonAlignement(bool exclure)
{
    const TSPO* s = SCSPO();
    const uint32_t service = NSCSPO();
    if (!s || service == 0 || s->AlignementMatierePrevisionnel == 0)
        return;
    XiPositionGuard garde(HSSPO());
    const uint32_t sujet = s->AlignementMatierePrevisionnel;
    const size_t n = ServicesDeLAlignementSPO(AlignementDuSujetSPO(sujet)).size();
    // With two services, taking one out would leave the other alone, so the whole alignment is
    // dissolved.
    if (n <= 2) {
        DissoudreAlignementDuServiceCourant(exclure);
        return;
    }
    // In an alignment of five, four of subject 7 and one of subject 9, a service of subject 7
    // leaves alone. The one of subject 9 takes its subject alignment out with it, through the call
    // further down.
    if (ServicesDuSujetSPO(sujet).size() > 1) {
        DetacherServiceCourantDeSonAlignement();
        return;
    }
    AvecArticle(TableAlignementMatierePrevisionnel, sujet,
                [&] { return RetirerAlignementMatierePrevisionnelCourant(exclure ? service : 0), true; });
}

void DetacherServiceCourantDeSonAlignement()
{
    const uint32_t service = NSCSPO();
    if (service == 0 || !SCSPO() || SCSPO()->AlignementMatierePrevisionnel == 0)
        return;
    XiPositionGuard garde(HSSPO());
    // A copy is needed because the subject alignment is cleared below, while the class is used
    // after that to find the level of the new course.
    const TSPO s = *SCSPO();
    const uint32_t alignement = AlignementDuSujetSPO(s.AlignementMatierePrevisionnel);
    TCoursPrevisionnel aligne{};
    // The shared course is read while the service is still attached, and copied so that its lines
    // remain at hand after the link is cleared.
    const bool existe = SansChangerCourant(TableCoursPrevisionnel, [&] {
        if (!ChercherCoursPrevisionnelDeLAlignementCourant(alignement))
            return false;
        aligne = *CoursPrevisionnelCourant();
        return true;
    });
    SCSPO()->AlignementMatierePrevisionnel = 0;
    ReecrireServiceSPO();
    // A service that already has its own course keeps it; creating another would give it two.
    if (SansChangerCourant(TableCoursPrevisionnel, [service] { return ChercherCoursPrevisionnel(service, 0); }))
        return;
    // An own course at its class's level, with the aligned lines; from its own hours when the alignment has none.
    if (existe)
        InsererCopieCoursSPO(aligne, NiveauClasse(s.Classe), service, 0);
    else
        SansChangerCourant(TableCoursPrevisionnel, [service] { return CreerCoursPrevisionnelDeService(service, 0); });
}

// ---- Hours -----------------------------------------------------------------------------------------------

namespace {
// Setting one kind of hours clears the other two and fixes the number of groups: 0 for class
// hours, 1 otherwise. A caller that wants to keep another number of groups must put it back, as
// ModifierDureeServiceCourantSPO does.
void PoserDureesSPO(TSPO& s, uint8_t genre, double duree)
{
    s.DureeClasse = genre == GenreDureePrevision::Classe ? duree : 0;
    s.DureeDedoublee = genre == GenreDureePrevision::Dedoublee ? duree : 0;
    s.DureeReduite = genre == GenreDureePrevision::Reduite ? duree : 0;
    s.NombreDeGroupes = genre == GenreDureePrevision::Classe ? 0 : 1;
}

// Gives the same hours to the current service and to each service of its alignment, which stays
// whole. Only the service records are written; the courses are not touched here.
void ModifierServiceEtAlignesSPO(uint8_t genre, double duree)
{
    TSPO* s = SCSPO();
    if (!s || NSCSPO() == 0)
        return;
    PoserDureesSPO(*s, genre, duree);
    if (genre == GenreDureePrevision::Classe)
        s->Effectif = 0;
    ReecrireServiceSPO();
    PourChaqueServiceDeLAlignementDuServiceCourant([genre, duree] {
        PoserDureesSPO(*SCSPO(), genre, duree);
        ReecrireServiceSPO();
        return 0;
    });
}

// Changes one duration of the current service alone, so a service that was aligned leaves its
// alignment first in the cases where its course would no longer match. A father may hold several
// kinds of hours; a son holds one kind, and a change of another kind is refused.
void ModifierDureeServiceCourantSPO(uint8_t genre, double duree)
{
    const uint32_t n = NSCSPO();
    if (!SCSPO() || n == 0)
        return;
    const TSPO avant = *SCSPO();
    const bool pere = avant.EstPere != 0;
    if (genre == GenreDureePrevision::Classe) {
        // A son with split or reduced hours does not take class hours: with 0.0625 split, this
        // call changes nothing, while a call for split hours goes through.
        if (!pere && PositiveSPO(avant.DureeDedoublee + avant.DureeReduite))
            return;
        SortirServiceCourantDeSonAlignement(false);
        // Leaving the alignment can move the service table or rewrite the record, so the service
        // is read again before its hours are set.
        if (!Chercher(TableServicePrevisionnel, n))
            return;
        SCSPO()->DureeClasse = duree;
    } else {
        const bool dedoublee = genre == GenreDureePrevision::Dedoublee;
        if (pere) {
            if (dedoublee)
                SCSPO()->DureeDedoublee = duree;
            else
                SCSPO()->DureeReduite = duree;
        } else {
            if (!PositiveSPO(dedoublee ? avant.DureeDedoublee : avant.DureeReduite))
                return;
            SortirServiceCourantDeSonAlignement(false);
            if (!Chercher(TableServicePrevisionnel, n))
                return;
            PoserDureesSPO(*SCSPO(), genre, duree);
            // PoserDureesSPO has just set one group; a son with 3 groups gets his 3 back.
            SCSPO()->NombreDeGroupes = avant.NombreDeGroupes;
        }
    }
    TSPO* s = SCSPO();
    // Gaining hours switches the service back on; losing them does not switch it off.
    if (s->Desactive && PositiveSPO(TotalSPO(*s)))
        s->Desactive = 0;
    ReecrireServiceSPO();
    const TSPO apres = *SCSPO();
    // The answer says whether a course was found, not whether it changed: the comma expression
    // always ends on true. A service with hours and no course then gets one.
    const bool cours = SansChangerCourant(TableCoursPrevisionnel, [&] {
        return ChercherCoursPrevisionnelDuServiceCourant() &&
               (ModifierDureesCoursPrevisionnelCourant(apres.DureeClasse, apres.DureeReduite, apres.DureeDedoublee), true);
    });
    if (!cours && PositiveSPO(TotalSPO(apres)))
        SansChangerCourant(TableCoursPrevisionnel, [n] { return CreerCoursPrevisionnelDeService(n, 0); });
    Chercher(TableServicePrevisionnel, n);
}
} // namespace

void ModifierDureeClasseServiceEtAlignes(double d) { ModifierServiceEtAlignesSPO(GenreDureePrevision::Classe, d); }
void ModifierDureeDedoubleeServiceEtAlignes(double d) { ModifierServiceEtAlignesSPO(GenreDureePrevision::Dedoublee, d); }
void ModifierDureeReduiteServiceEtAlignes(double d) { ModifierServiceEtAlignesSPO(GenreDureePrevision::Reduite, d); }
void ModifierDureeClasseServiceCourant(double d) { ModifierDureeServiceCourantSPO(GenreDureePrevision::Classe, d); }
void ModifierDureeDedoubleeServiceCourant(double d) { ModifierDureeServiceCourantSPO(GenreDureePrevision::Dedoublee, d); }
void ModifierDureeReduiteServiceCourant(double d) { ModifierDureeServiceCourantSPO(GenreDureePrevision::Reduite, d); }

// ---- Walks -----------------------------------------------------------------------------------------------

int32_t PourChaqueServiceDeLAlignementDuServiceCourant(const std::function<int32_t()>& routine)
{
    const TSPO* s = SCSPO();
    if (!s || NSCSPO() == 0 || s->AlignementMatierePrevisionnel == 0)
        return 0;
    // The subject alignment and the alignment are set once, so during the walk they stay those of
    // the starting service, even for services of other subjects. That service is visited too. All
    // three tables are restored at the end.
    const uint32_t sujet = s->AlignementMatierePrevisionnel, alignement = AlignementDuSujetSPO(sujet);
    XiPositionGuard gardeService(HSSPO());
    XiPositionGuard gardeSujet(Handle(TableAlignementMatierePrevisionnel));
    XiPositionGuard gardeAlignement(Handle(TableAlignementPrevisionnel));
    if (!Chercher(TableAlignementMatierePrevisionnel, sujet) || !Chercher(TableAlignementPrevisionnel, alignement))
        return 0;
    int32_t reponse = 0;
    // The first nonzero answer stops the walk and is returned; a service that has disappeared is
    // passed over.
    for (uint32_t x : ServicesDeLAlignementSPO(alignement))
        if (Chercher(TableServicePrevisionnel, x) && (reponse = routine()) != 0)
            break;
    return reponse;
}

// The teachers of an aligned service are those of its subject alignment, not the one in its own
// record; otherwise the routine runs at most once. The class and service do not move here, and the
// teacher table is restored.
int32_t PourChaqueProfesseurDuServiceCourant(const std::function<int32_t()>& routine)
{
    const TSPO* s = SCSPO();
    if (!s || NSCSPO() == 0)
        return 0;
    XiPositionGuard garde(Handle(TableProfesseur));
    int32_t reponse = 0;
    if (s->AlignementMatierePrevisionnel != 0) {
        PourChaqueProfesseurDeLAlignementMatiere(s->AlignementMatierePrevisionnel, [&] { return (reponse = routine()) != 0; });
        return reponse;
    }
    if (s->Professeur != 0 && Chercher(TableProfesseur, s->Professeur))
        reponse = routine();
    return reponse;
}

// Needs a current alignment and answers false without one. The service records are read as copies
// through numbers gathered beforehand.
bool AlignementCourantConcerneClasse(uint32_t classe)
{
    const uint32_t alignement = NumeroAlignementPrevisionnelCourant();
    if (alignement == 0)
        return false;
    for (uint32_t s : ServicesDeLAlignementSPO(alignement))
        if (LireServicePrevisionnel(s).Classe == classe)
            return true;
    return false;
}

// Visits the aligned services of the first class whose alignment also has a service of the second.
// An alignment comes up once for each of its services in the first class, so a caller that wants
// distinct alignments must filter them. If both classes are the same, every aligned service
// qualifies.
int32_t PourChaqueServiceAligneDeClasseAvecClasse(uint32_t classeA, uint32_t classeB,
                                                  const std::function<int32_t()>& routine)
{
    XiPositionGuard gardeClasse(Handle(TableClasse));
    XiPositionGuard gardeService(HSSPO());
    for (uint32_t s : ServicesDeLaClasseEtFilsSPO(classeA)) {
        const uint32_t sujet = LireServicePrevisionnel(s).AlignementMatierePrevisionnel;
        if (sujet == 0)
            continue;
        const uint32_t alignement = AlignementDuSujetSPO(sujet);
        bool avecB = false;
        for (uint32_t x : ServicesDeLAlignementSPO(alignement))
            avecB = avecB || LireServicePrevisionnel(x).Classe == classeB;
        // The routine is given the service, its subject alignment and its alignment as current
        // records; the hook that dissolves common alignments reads the number of the last one.
        if (!avecB || !Chercher(TableAlignementMatierePrevisionnel, sujet) || !Chercher(TableAlignementPrevisionnel, alignement))
            continue;
        Chercher(TableServicePrevisionnel, s);
        if (const int32_t reponse = routine(); reponse != 0)
            return reponse;
    }
    return 0;
}

// During each call the service and its class are both current. A service whose class cannot be
// read is passed over, so the routine can rely on the two matching.
int32_t PourChaqueServiceDeLAlignementMatiereCourantAvecClasse(const std::function<int32_t()>& routine)
{
    const uint32_t sujet = NumeroAlignementMatierePrevisionnelCourant();
    if (sujet == 0)
        return 0;
    XiPositionGuard gardeClasse(Handle(TableClasse));
    XiPositionGuard gardeService(HSSPO());
    for (uint32_t s : ServicesDuSujetSPO(sujet)) {
        if (!Chercher(TableServicePrevisionnel, s) || !Chercher(TableClasse, SCSPO()->Classe))
            continue;
        if (const int32_t reponse = routine(); reponse != 0)
            return reponse;
    }
    return 0;
}

// The starting class is among those visited as soon as one of its services is aligned, since that
// service belongs to its own alignment. The set makes each class come up once, however many
// alignments it shares.
int32_t PourChaqueClasseAligneeAvecClasse(uint32_t classe, const std::function<int32_t()>& routine)
{
    std::set<uint32_t> classes;
    for (uint32_t s : ServicesDeLaClasseEtFilsSPO(classe)) {
        const uint32_t sujet = LireServicePrevisionnel(s).AlignementMatierePrevisionnel;
        if (sujet != 0)
            for (uint32_t x : ServicesDeLAlignementSPO(AlignementDuSujetSPO(sujet)))
                classes.insert(+LireServicePrevisionnel(x).Classe);
    }
    if (classes.empty())
        return 0;
    XiPositionGuard garde(Handle(TableClasse));
    // In the order of the class names (the class table's index 3).
    for (uint32_t c : NumerosDansIndex(TableClasse, 3)) {
        // The whole index is run through and filtered, which gives the name order that the set,
        // sorted by number, does not have.
        if (classes.count(c) == 0 || !Chercher(TableClasse, c))
            continue;
        if (const int32_t reponse = routine(); reponse != 0)
            return reponse;
    }
    return 0;
}

// ---- Services from subject-MEF relations -----------------------------------------------------------------

bool ServiceLieAuMEF(uint32_t mef)
{
    // A service may be linked to relations of several MEFs, and one link to this MEF is enough.
    // Without a current service the answer is false.
    const uint32_t s = NSCSPO();
    if (s == 0)
        return false;
    for (uint32_t r : RelationsDuServiceSPO(s))
        if (MEFDeRelationSPO(r) == mef)
            return true;
    return false;
}

// Looks in the current class for a service that can serve the current relation: same subject,
// election modality, weighting and three durations. On success that service is current; the
// relation is made current again in either case, ready for LierServiceCourantALaRelationCourante.
bool ChercherServiceCorrespondantALaRelation()
{
    if (!RCSPO() || NRCSPO() == 0 || RelationCouranteMere())
        return false;
    const TRelSPO r = *RCSPO();
    const uint32_t relation = NRCSPO(), mere = MereDeLaRelationCouranteSPO();
    uint32_t premier = 0;
    for (uint32_t s : ParentsDeLaClasseSPO(ClasseCouranteSPO())) {
        const TSPO x = LireServicePrevisionnel(s);
        if (x.Matiere != r.Matiere || x.ModaliteDElection != r.ModaliteDElection || x.Ponderation != r.Ponderation ||
            !EgalesSPO(x.DureeClasse, r.DureeClasseEtablissement) || !EgalesSPO(x.DureeReduite, r.DureeReduiteEtablissement) ||
            !EgalesSPO(x.DureeDedoublee, r.DureeDedoubleeEtablissement))
            continue;
        const std::vector<uint32_t> liens = RelationsDuServiceSPO(s);
        // A service linked to the relation's mother comes before all others. For a head the mother
        // is the relation itself, so a service already linked to it is found again and not
        // doubled.
        if (mere != 0 && std::find(liens.begin(), liens.end(), mere) != liens.end()) {
            Chercher(TableRelationMatiereMEF, relation);
            return Chercher(TableServicePrevisionnel, s);
        }
        // Otherwise the first match without a link to this MEF is kept. A service linked to a
        // relation of MEF 1 can also serve MEF 2, but two equal relations of MEF 1 need one
        // service each.
        if (premier == 0 &&
            std::none_of(liens.begin(), liens.end(), [&](uint32_t l) { return MEFDeRelationSPO(l) == r.MEF; }))
            premier = s;
    }
    Chercher(TableRelationMatiereMEF, relation);
    return premier != 0 && Chercher(TableServicePrevisionnel, premier);
}

// Does nothing when the pair is already linked, so it can be called again without making
// duplicates.
void LierServiceCourantALaRelationCourante()
{
    const uint32_t service = NSCSPO(), relation = NRCSPO(), mere = MereDeLaRelationCouranteSPO();
    if (service == 0 || relation == 0)
        return;
    XiPositionGuard garde(Handle(TableRelationServiceMatiereMEF));
    if (ChercherLienServiceMatiereMEF(service, relation))
        return;
    // A link to the head is moved to its daughter, since a head with daughters gives no service;
    // leaving both would tie the service to the head as well.
    if (mere != 0 && mere != relation && ChercherLienServiceMatiereMEF(service, mere))
        ModifierRelationLienServiceMatiereMEF(relation);
    else
        AjouterLienServiceMatiereMEF(service, relation);
}

// Creates without looking for an existing match; CreerOuLierServiceDeRelationPourClasseCourante is
// the one to call where a match may exist. The new service is current at the end.
void CreerServiceDeRelationPourClasseCourante()
{
    if (RelationSansServiceSPO())
        return;
    const TRelSPO r = *RCSPO();
    const uint32_t relation = NRCSPO();
    InitialiserServicePrevisionnel();
    TSPO* s = SCSPO();
    s->Classe = ClasseCouranteSPO();
    s->Matiere = r.Matiere;
    s->Discipline = r.Discipline;
    s->ModaliteDElection = r.ModaliteDElection;
    s->Ponderation = r.Ponderation;
    // The relation's other split duration serves only when the school's own is not positive: with
    // 0 for the school and 0.0625 in the relation, the service gets 0.0625.
    s->DureeDedoublee = PositiveSPO(r.DureeDedoubleeEtablissement) ? r.DureeDedoubleeEtablissement : r.DureeDedoublee;
    s->DureeClasse = r.DureeClasseEtablissement;
    s->DureeReduite = r.DureeReduiteEtablissement;
    if (!AjouterServicePrevisionnelCourant())
        return;
    const uint32_t service = NSCSPO();
    CreerCoursPrevisionnelDeService(service, 0);
    SansChangerCourant(TableRelationServiceMatiereMEF, [&] { return AjouterLienServiceMatiereMEF(service, relation); });
    Chercher(TableServicePrevisionnel, service);
}

void CreerOuLierServiceDeRelationPourClasseCourante()
{
    if (ChercherServiceCorrespondantALaRelation())
        LierServiceCourantALaRelationCourante();
    else
        CreerServiceDeRelationPourClasseCourante();
}

void CreerOuLierServicesDeRelationCourante()
{
    if (RelationSansServiceSPO())
        return;
    // Read before the walk, because finding and creating services can move the relation table.
    const uint32_t relation = NRCSPO();
    XiPositionGuard gardeClasse(Handle(TableClasse));
    XiPositionGuard gardeMEF(Handle(TableMEF));
    PourChaqueClasseDuMEFAvecLaRelationSPO(RCSPO()->MEF, relation,
                                           [](uint32_t) { CreerOuLierServiceDeRelationPourClasseCourante(); });
    Chercher(TableRelationMatiereMEF, relation);
}

// The MEF comes as an argument instead of from the relation, and each of its classes gets a new
// service without a search for a match.
void CreerServicesDeRelationPourMEF(uint32_t mef)
{
    const uint32_t relation = NRCSPO();
    XiPositionGuard gardeClasse(Handle(TableClasse));
    PourChaqueClasseDuMEFAvecLaRelationSPO(mef, relation, [](uint32_t) { CreerServiceDeRelationPourClasseCourante(); });
}

// For the current class and the current MEF. Links are sorted first, then each service is either
// deleted or only unlinked, depending on whether another MEF still uses it.
void RetirerMEFCourantDesServicesDeLaClasse()
{
    const uint32_t mef = NumeroDeSPO(TableMEF), classe = ClasseCouranteSPO();
    if (mef == 0 || classe == 0)
        return;
    XiPositionGuard garde(HSSPO());
    for (uint32_t s : ParentsDeLaClasseSPO(classe)) {
        const std::vector<uint32_t> liens = RelationsDuServiceSPO(s);
        std::vector<uint32_t> duMEF;
        for (uint32_t r : liens)
            if (MEFDeRelationSPO(r) == mef)
                duMEF.push_back(r);
        // A service without a link to this MEF is left alone, including one that has no link at
        // all and would otherwise pass the equality test below.
        if (duMEF.empty())
            continue;
        // All links in this MEF means that nothing else needs the service. With links to relations
        // of MEFs 2 and 5, removing 2 takes that link away and the service stays for 5.
        if (duMEF.size() == liens.size()) {
            SupprimerServicePrevisionnelDeNumero(s);
            continue;
        }
        for (uint32_t r : duMEF)
            SansChangerCourant(TableRelationServiceMatiereMEF,
                               [&] { return ChercherLienServiceMatiereMEF(s, r) && SupprimerLienServiceMatiereMEF(true); });
    }
}

void DelierRelationCouranteDeSesServices()
{
    const uint32_t relation = NRCSPO();
    if (relation == 0)
        return;
    XiPositionGuard garde(HSSPO());
    for (uint32_t s : ServicesDeLaRelationSPO(relation)) {
        SansChangerCourant(TableRelationServiceMatiereMEF,
                           [&] { return ChercherLienServiceMatiereMEF(s, relation) && SupprimerLienServiceMatiereMEF(true); });
        // Tested after the link is gone: a service left without a relation is deleted, while one
        // that another relation shares stays.
        if (RelationsDuServiceSPO(s).empty())
            SupprimerServicePrevisionnelDeNumero(s);
    }
    Chercher(TableRelationMatiereMEF, relation);
}

// A relation already in the wanted state is left as it is, so neither the structures nor the
// services are touched twice.
void ChangerActiviteRelationCourante(bool active)
{
    const TRelSPO* r = RCSPO();
    const uint32_t relation = NRCSPO();
    if (!r || relation == 0 || (r->Desactivee == 0) == active)
        return;
    XiPositionGuard garde(Handle(TableRelationMatiereMEF));
    if (!active) {
        // The links to structures are listed before any is removed, and they go before the flag
        // changes; the relation is then searched again because the setter works on the current
        // one.
        std::vector<uint32_t> liens;
        PourChaqueLienDeRelation(relation, [&] { return liens.push_back(LienStructureRelationCourant()), false; });
        for (uint32_t l : liens)
            if (Chercher(TableRelationStructureMatiereMEF, l))
                SupprimerLienOuStructure();
        Chercher(TableRelationMatiereMEF, relation);
    }
    // The setter switches the relation's services off (their links gone) or builds them again.
    ModifierDesactiveeRelationCourante(!active);
    // The structures are attached only to a relation that can give services: it is switched on,
    // its MEF has a level and it has no daughters.
    if (Chercher(TableRelationMatiereMEF, relation) && active && NiveauMEF(RCSPO()->MEF) != 0 && !RelationCouranteMere())
        RattacherRelationAuxStructuresPRV();
}

// Builds the services of one class for every relation of one MEF. It does nothing if the class
// does not follow the MEF, and it puts the class, MEF and relation tables back on return.
void ConstruireServicesClasseMEFDe(uint32_t mef, uint32_t classe)
{
    if (!ChercherRelationClasseMEF(classe, mef))
        return;
    XiPositionGuard gardeClasse(Handle(TableClasse));
    XiPositionGuard gardeMEF(Handle(TableMEF));
    XiPositionGuard gardeRelation(Handle(TableRelationMatiereMEF));
    if (!Chercher(TableClasse, classe) || !Chercher(TableMEF, mef))
        return;
    std::vector<uint32_t> relations;
    PourChaqueRelationMatiereMEFDuMEF(mef, [&] { return relations.push_back(NRCSPO()), false; });
    // One set serves all the relations of this call, so an imported group is made once even if
    // several of them meet it.
    std::set<uint32_t> traites;
    for (uint32_t relation : relations)
        if (Chercher(TableRelationMatiereMEF, relation) && Chercher(TableClasse, classe))
            ConstruireServiceDeRelationPourClasse(traites);
}

// The full construction, with reuse and import, for the relation's own MEF.
// CreerOuLierServicesDeRelationCourante, by contrast, only looks for a service that already
// matches or creates one.
void ConstruireServicesDeRelationCourante()
{
    const TRelSPO* r = RCSPO();
    if (!r || NRCSPO() == 0 || r->Desactivee)
        return;
    const uint32_t relation = NRCSPO(), mef = r->MEF;
    XiPositionGuard gardeClasse(Handle(TableClasse));
    XiPositionGuard gardeMEF(Handle(TableMEF));
    if (!Chercher(TableMEF, mef))
        return;
    std::set<uint32_t> traites;
    PourChaqueClasseDuMEFAvecLaRelationSPO(mef, relation,
                                           [&traites](uint32_t) { ConstruireServiceDeRelationPourClasse(traites); });
    Chercher(TableRelationMatiereMEF, relation);
}

void CreerOuLierServicesDeRelationPourClassesDuMEF()
{
    if (RelationSansServiceSPO())
        return;
    // The copy is what the routine uses for new services, as the relation table can move while the
    // classes are visited. The MEF is the current one, not the one read from the relation.
    const TRelSPO r = *RCSPO();
    const uint32_t relation = NRCSPO();
    XiPositionGuard gardeClasse(Handle(TableClasse));
    PourChaqueClasseDuMEFAvecLaRelationSPO(NumeroDeSPO(TableMEF), relation, [&r, relation](uint32_t classe) {
        if (ChercherServiceCorrespondantALaRelation()) {
            LierServiceCourantALaRelationCourante();
            return;
        }
        TSPO* s = NouveauServiceDeRelationSPO(classe, r);
        // Decided before the addition, so that a service without hours is stored switched off from
        // the start.
        s->Desactive = !PositiveSPO(TotalSPO(*s));
        if (!AjouterServicePrevisionnelCourant())
            return;
        const uint32_t service = NSCSPO();
        SansChangerCourant(TableRelationServiceMatiereMEF, [&] { return AjouterLienServiceMatiereMEF(service, relation); });
        CreerCoursPrevisionnelDeService(service, 0);
    });
    Chercher(TableRelationMatiereMEF, relation);
}

// Rebuilds everything from the relations: existing forecast services are deleted, so changes made
// to them by hand are lost.
bool ConstruireServicesPrevisionnels()
{
    // 1. The services and their links start empty.
    std::vector<uint32_t> services;
    PourChaqueServicePrevisionnel(3, [&] { return services.push_back(NSCSPO()), false; });
    // Deleted from the last to the first, with a test each time, because deleting one service may
    // already have removed another in the list.
    for (auto it = services.rbegin(); it != services.rend(); ++it)
        if (ServicePrevisionnelExiste(*it))
            SupprimerServicePrevisionnelDeNumero(*it);
    // 2. Each relation switched on builds its services in the classes of its MEF.
    std::vector<uint32_t> relations;
    PourChaqueRelationMatiereMEF(3, [&] { return relations.push_back(NRCSPO()), false; });
    // Shared by the whole build: an imported group spread over several classes, or met through
    // several relations, is made once.
    std::set<uint32_t> traites;
    XiPositionGuard gardeMEF(Handle(TableMEF));
    for (uint32_t relation : relations) {
        // The relation and its MEF must both be current, since the function called below takes the
        // classes from the current MEF.
        if (!Chercher(TableRelationMatiereMEF, relation) || RCSPO()->Desactivee || !Chercher(TableMEF, RCSPO()->MEF))
            continue;
        ConstruireServicesDeRelationPourClassesDuMEF(traites);
    }
    // 3. A service left switched off without hours goes.
    services.clear();
    // Both conditions count: a service without hours that was switched on stays, and so does one
    // switched off that has hours. The numbers are gathered first because deletion would disturb
    // the walk.
    PourChaqueServicePrevisionnel(3, [&] {
        if (SCSPO()->Desactive && !PositiveSPO(TotalSPO(*SCSPO())))
            services.push_back(NSCSPO());
        return false;
    });
    for (uint32_t s : services)
        if (ServicePrevisionnelExiste(s))
            SupprimerServicePrevisionnelDeNumero(s);
    // 4. A relation without school hours is switched off.
    DesactiverRelationsSansHeures();
    return true;
}
