/*
 * Keeps what the course constraints need during an evaluation and answers their questions about
 * the course at hand. The cache part builds, for one course and one resource, a table giving the
 * weeks taken at each start place of the day: ConstruireDomaine prepares an entry, walks the
 * courses through Prendre and Marquer, then records it, and ChercherDomaine finds it again.
 * CreerCache has to run before either, since both return false without the cache table. The
 * accessors prefer the related course handed in CoursLie and otherwise read the work record of the
 * course table, which the cache walks move.
 */
#include "placement/model/ContexteContraintesCours.h"

#include "model/courses/WinRepartitionCoursComplexe.h"

#include "datafile/Xi.h"
#include "framework/containers/TableauDomaine.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/OccupationRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t GenreClasse = 2;

// Skips the read when the table already stands on the course, so Marquer can go back and forth
// between two courses without reading the same one twice in a row.
void LireCours(TCours* t, uint32_t cours)
{
    if (XiNumeroCourant(t) != cours)
        XiLireArticle(t, cours);
}

} // namespace

// One half-day entry per day and week, 7 * 52 = 364 in every context. An entry sits at day * 52 +
// week - 1, so day 2, week 5 is entry 108; days count from 0 and weeks from 1.
TContexteContraintesCours::TContexteContraintesCours(const TDimensionsGrille& dimensions)
    : TContexteContraintes(dimensions), FInfosDJ(size_t(Jours) * 52)
{
}

TContexteContraintesCours::~TContexteContraintesCours()
{
    // The domain cache is not released here: Copier shares its pointer between contexts, so its
    // release is left to an explicit LibererCache.
    ViderInfosDemiJournee();
    ComptesImposes.reset();
}

void TContexteContraintesCours::Copier(const TContexteContraintes& source)
{
    // The base part is copied from any source; the rest needs a course context. CoursLie,
    // OccupationTenue and the held tables keep this context's own values.
    TContexteContraintes::Copier(source);
    const auto* s = dynamic_cast<const TContexteContraintesCours*>(&source);
    if (s == nullptr)
        return;
    // Only the pointer is copied: both contexts then move the same work record, and the table must
    // outlive its use by either.
    DomainesCours = s->DomainesCours;
    ParenteEvaluee = s->ParenteEvaluee;
    PereCours = s->PereCours;
    PeriodeCours = s->PeriodeCours;
    JourUnique = s->JourUnique;
    SemainesPlaceUnique = s->SemainesPlaceUnique;
    SiteCours = s->SiteCours;
    FilsDePereNonPlace = s->FilsDePereNonPlace;
    MasqueCours = s->MasqueCours;
    MatieresCours = s->MatieresCours;
    NombreDOccurences = s->NombreDOccurences;
    Reserve = s->Reserve;
    CoursDonnes = s->CoursDonnes;
    SemainesCoursDonnes = s->SemainesCoursDonnes;
    FServices = s->FServices;
    // This flag describes the array copied just above and must travel with it, as BornesRemises
    // must with the half-day entries.
    ServicesVides = s->ServicesVides;
    // Copied rather than shared: the arrays keep their room, so a warm copy allocates nothing.
    BornesRemises = s->BornesRemises;
    // Indexing the source with this context's size relies on the constructor giving every context
    // the same number of entries.
    for (size_t i = 0; i < FInfosDJ.size(); ++i) {
        FInfosDJ[i].A = s->FInfosDJ[i].A;
        FInfosDJ[i].B = s->FInfosDJ[i].B;
        FInfosDJ[i].Fenetres.assign(s->FInfosDJ[i].Fenetres.begin(), s->FInfosDJ[i].Fenetres.end());
        FInfosDJ[i].Decompositions.assign(s->FInfosDJ[i].Decompositions.begin(),
                                          s->FInfosDJ[i].Decompositions.end());
    }
}



void TContexteContraintesCours::VerifierTables() const
{
    TVerificationTablesTenues& v = Verifications->TablesTenues;
    if (!v.Active || !Tables.Tenues)
        return;
    ++v.Verifiees;
    // The lookups are called directly because TableCours and TableRelations would return the held
    // pointers, which would then be compared with themselves.
    if (Tables.Cours != TableCoursCourante() || Tables.Relations != RelationCoursRessourceCourante())
        ++v.Differentes;
}

bool TContexteContraintesCours::LectureDirecte(uint32_t cours) const
{
    if (ParenteCoursDe(Cours) != ParenteCours::Pere)
        return true;
    return (AnalyserCoursComplexe(cours) & 1) != 0;
}

// ---- Cache ---------------------------------------------------------------------------------------------------

void TContexteContraintesCours::CreerCache()
{
    // Frees an earlier cache first, so that creating twice does not lose its table and domains.
    LibererCache();
    XiCreerTable(DomainesCours, 0, sizeof(TEntreeDomaineCours), 1);
    XiDefinirIndex(DomainesCours, 1, 3, true);
    // The three keys are fields of the work record itself, so they must be filled in there before
    // a search or an add. Each size given is that of the packed field.
    XiDefinirCle(DomainesCours, 1, 1, &DomainesCours->Cours, 4, ComparerCardinaux);
    XiDefinirCle(DomainesCours, 1, 2, &DomainesCours->Genre, 1, ComparerOctet);
    XiDefinirCle(DomainesCours, 1, 3, &DomainesCours->Ressource, 4, ComparerCardinaux);
    std::memset(DomainesCours, 0, sizeof(TEntreeDomaineCours));
}

void TContexteContraintesCours::LibererCache()
{
    if (DomainesCours == nullptr)
        return;
    // The records hold plain pointers, so each domain is deleted while the table can still be
    // walked.
    for (bool ok = XiPremier(DomainesCours, 0); ok; ok = XiSuivant(DomainesCours, 0))
        delete DomainesCours->Domaine;
    XiDetruireTable(DomainesCours);
    DomainesCours = nullptr;
}

void TContexteContraintesCours::NouvelleEntree()
{
    if (DomainesCours == nullptr)
        return;
    std::memset(DomainesCours, 0, sizeof(TEntreeDomaineCours));
    // The previous pointer is overwritten without a delete because a recorded entry still owns
    // that domain. The new one belongs to the caller until XiAjouter accepts the record.
    DomainesCours->Domaine = new TTableauDomaine(int32_t(PlacesParJour()));
}

// False just for a father whose analysis has bit 0 clear. Without a kept copy, the test leaves the
// work record of the course table on `cours`, although the method is const.
bool TContexteContraintesCours::ParcourueAPart(uint32_t cours) const
{
    if (const TCours* pris = CoursPris(cours))
        return pris->Parente != ParenteCours::Pere || (pris->AnalyseCoursComplexe & 1) != 0;
    TCours* t = TableCours();
    LireCours(t, cours);
    return t->Parente != ParenteCours::Pere || (t->AnalyseCoursComplexe & 1) != 0;
}

// Adds the weeks of course k to every start place at which the evaluated course would overlap it.
// Depends on Cours, ParenteEvaluee and PeriodeCours being set, and on NouvelleEntree having made
// the domain.
void TContexteContraintesCours::Marquer(uint32_t k, bool avecParties)
{
    TCours* t = TableCours();
    if (Option(OptionsContexte::RessourceSeule)) {
        bool implique = NombreOccurrencesRessourceDansCours(Genre, Ressource, k, false, TypeDomaineHebdomadaire::Toutes()) > 0;
        // A class may also be involved through its parts, but just those whose partition was
        // generated for splitting count.
        if (!implique && avecParties && Genre == GenreClasse)
            implique = ParcourirPartiesDeLaClasse(Ressource, [&] {
                const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
                return GenerationPartition(PartitionDePartie(partie)) == GenreGeneration::PourDedoublement &&
                       NombreOccurrencesRessourceDansCours(3, partie, k, false, TypeDomaineHebdomadaire::Toutes()) > 0;
            });
        if (!implique)
            return;
    }
    const uint32_t c = Cours;
    const TCours* pris = CoursPris(c);
    if (pris == nullptr)
        LireCours(t, c);
    // Without a kept copy this refers to the work record, which reading k overwrites. Length, week
    // kind and offset are therefore taken out before that read.
    const TCours& evalue = pris != nullptr ? *pris : *t;
    const uint32_t duree = evalue.Duree;
    const uint8_t periodeC = evalue.Periode;
    // When a son stands in for its evaluated father, its place is an offset from the father's
    // start. It is subtracted below so that the domain is indexed by the father's start.
    const uint32_t e = ParenteEvaluee == ParenteCours::Pere && evalue.Parente == ParenteCours::Fils ? evalue.Place : 0;
    LireCours(t, k);
    // Under a father covering both week kinds, a son and a course k held in two different single
    // kinds never meet, so k marks nothing.
    const bool ignore = ParenteEvaluee == ParenteCours::Pere && PeriodeCours == PeriodeCours::SemaineAB &&
                        periodeC != PeriodeCours::SemaineAB && t->Periode != PeriodeCours::SemaineAB &&
                        periodeC != t->Periode;
    const uint32_t parJour = PlacesParJour();
    if (!ignore && parJour != 0) {
        // The remainder drops the day: with 10 places a day, places 5 and 25 both mark place 5.
        const uint32_t d = (t->Parente == ParenteCours::Fils ? PlaceCours() : t->Place) % parJour;
        const TypeDomaineHebdomadaire semaines = t->DomaineCours;
        // Signed 64-bit arithmetic lets the start go below zero before it is clamped. With d = 3
        // and both courses 2 places long, starts 2 to 4 overlap; with an offset e of 1 they become
        // father starts 1 to 3.
        const int64_t debut = std::max<int64_t>(0, int64_t(d) - duree + 1);
        const int64_t fin = int64_t(d) + t->Duree - 1;
        for (int64_t i = std::max<int64_t>(debut, e); i <= fin; ++i)
            DomainesCours->Domaine->UnirDomaine(semaines, int32_t(i - e));
    }
    // Without the evaluation's copy the course is put back for the next one read from the work record.
    if (pris == nullptr)
        LireCours(t, c);
}

void TContexteContraintesCours::Prendre(uint32_t k, bool avecParties)
{
    if (ParcourueAPart(Cours) || Option(OptionsContexte::RessourceSeule)) {
        Marquer(k, avecParties);
        return;
    }
    // Reads the key saved by ConstruireDomaine rather than the relation record, which the walks
    // move. In this branch k itself is not used.
    ParcourirCoursDeRessourceParStatuts(FGenreCle, FRessourceCle, TousStatutsCours,
                                        TypeDomaineHebdomadaire::Toutes(), DrapeauxRelations{.toutes = true},
                                        [&] {
                                            Marquer(CoursCourant(), avecParties);
                                            return 0;
                                        });
}

bool TContexteContraintesCours::ConstruireDomaine(uint32_t cours, bool avecParties)
{
    TCours* t = TableCours();
    TRelationCoursRessource* r = TableRelations();
    // Checked before NouvelleEntree, so that leaving early allocates nothing. False thus also
    // means that a table or the cache is absent.
    if (DomainesCours == nullptr || t == nullptr || r == nullptr)
        return false;
    NouvelleEntree();
    DomainesCours->Cours = cours;
    // The walks below move the relation table: the key is the relation's as it stands now.
    FGenreCle = r->GenreRessource;
    FRessourceCle = r->Ressource;
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(t);
    XiLireArticle(t, cours);
    if (ParcourueAPart(cours)) {
        Prendre(cours, avecParties);
    } else {
        ParcourirCoursDeRessourceParStatuts(FGenreCle, FRessourceCle, TousStatutsCours, TypeDomaineHebdomadaire::Toutes(),
                                            DrapeauxRelations{.toutes = true}, [&] {
                                                Prendre(CoursCourant(), avecParties);
                                                return 0;
                                            });
    }
    DomainesCours->Genre = FGenreCle;
    DomainesCours->Ressource = FRessourceCle;
    // Kept aside so that a refused add can free it. Once added, the domain belongs to the record
    // until LibererCache.
    TTableauDomaine* domaine = DomainesCours->Domaine;
    const bool ajoute = XiAjouter(DomainesCours);
    if (!ajoute)
        delete domaine;
    return ajoute;
}

// On success the work record stands on the entry found, and DomaineCourant gives its domain.
bool TContexteContraintesCours::ChercherDomaine()
{
    const TCours* t = ArticleLie();
    const TRelationCoursRessource* r = RelationLiee();
    if (DomainesCours == nullptr || t == nullptr || r == nullptr)
        return false;
    const uint32_t pere = t->CoursPere;
    std::memset(DomainesCours, 0, sizeof(TEntreeDomaineCours));
    DomainesCours->Genre = r->GenreRessource;
    DomainesCours->Ressource = r->Ressource;
    // A son is looked up under its father, unless that father is also the evaluated course's. With
    // father 40 the key is 40 when PereCours is 12, but the son's own number when PereCours is 40.
    DomainesCours->Cours = pere != 0 && pere != PereCours ? pere : NumeroLie();
    XiChercher(DomainesCours, 1);
    if (XiResultat == 1)
        return true;
    // Leaves DomaineCourant null after a miss rather than on an earlier entry's domain.
    std::memset(DomainesCours, 0, sizeof(TEntreeDomaineCours));
    return false;
}

// ---- Half-board, place and restriction -------------------------------------------------------------------

void TContexteContraintesCours::ViderInfosDemiJournee()
{
    // The loop writes the entries without going through InfosDemiJournee, so the mark has to be
    // dropped by hand.
    BornesRemises.Valides = false;
    for (TypeInfoDJ& info : FInfosDJ) {
        info.A = 0;
        info.B = 0;
        info.Fenetres.clear();
        info.Decompositions.clear();
    }
}

void TContexteContraintesCours::ViderServices()
{
    FServices.fill({});
    // Holds until Services next hands out an entry for writing.
    ServicesVides = true;
}

uint32_t TContexteContraintesCours::NumeroLie() const
{
    if (CoursLie != nullptr)
        return CoursLie->Numero;
    TCours* t = TableCours();
    return t != nullptr ? XiNumeroCourant(t) : 0;
}

uint32_t TContexteContraintesCours::PlaceCours() const
{
    if (CoursLie != nullptr)
        return FilsDePereNonPlace ? CoursLie->Article.Place : PlaceDeCoursEnPlace(CoursLie->Article);
    TCours* t = TableCours();
    if (t == nullptr)
        return 0;
    return FilsDePereNonPlace ? t->Place : PlaceCoursCourant();
}

TOccupationRessources* TContexteContraintesCours::OccupationActualisee()
{
    if (OccupationTenue != nullptr && !(Tables.Tenues && Tables.OccupationAJour)) {
        OccupationTenue->Actualiser();
        // Stays false while the tables are not held, so the next call updates again; TenirTables
        // also resets it for each new evaluation.
        Tables.OccupationAJour = Tables.Tenues;
    }
    return OccupationTenue;
}

bool TContexteContraintesCours::CoursHorsDuJour() const
{
    return CoursHorsDuJour(CoursLie != nullptr ? &CoursLie->Article : TableCoursCourante());
}

bool TContexteContraintesCours::CoursHorsDuJour(const TCours* t) const
{
    return t != nullptr && CoursHorsDuJour(t->Duree, t->Place, t->Parente);
}

bool TContexteContraintesCours::CoursHorsDuJour(uint32_t duree, uint32_t place, uint8_t parente) const
{
    if (!Option(OptionsContexte::PlaceUnique) || PlacesParJour() == 0)
        return false;
    // Settled first because the last place, place + duree - 1, has no meaning for a zero length.
    if (duree == 0)
        return true;
    // The start the constraints read (PlaceCours), without a lookup: a course's own place, which nothing
    // shifts nor bounds within the week. A son's needs its father's record: it stays.
    if (!FilsDePereNonPlace &&
        (parente == ParenteCours::Fils || place > uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0))))
        return false;
    // Both ends must miss the day. With 10 places a day and day 2 (places 20 to 29), a course at
    // 15 lasting 3 ends at 17 and is outside; one at 18 lasting 3 ends at 20 and is not.
    return !PlaceDansJourAdmis(place) && !PlaceDansJourAdmis(place + duree - 1);
}

TypeDomaineHebdomadaire TContexteContraintesCours::SemainesCours() const
{
    const TCours* t = ArticleLie();
    if (t == nullptr)
        return {};
    return FilsDePereNonPlace ? t->DomainePotentiel : t->DomaineCours;
}

void TContexteContraintesCours::AjouterDecomposition(TDecompositionPlage& cible, const TDecompositionPlage& source)
{
    // The bound must follow the size of Comptes.
    for (int i = 0; i < 9; ++i)
        cible.Comptes[i] += source.Comptes[i];
}
