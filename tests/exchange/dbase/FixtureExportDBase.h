/*
 * Gives the export tests a known base, a way to run the export and two ways to read its files: raw
 * bytes through Octets for the layout, decoded records through Articles for the values. A test
 * starts from the grid that SetUp writes into the shared InfosBase, fills the tables, calls
 * Exporter, then reads files by name from the temporary folder. The table helpers work on a
 * current record, so a number has to be taken before the next creation in the same table.
 * EnteteAttendue and Entetes state the layouts apart from the export's own tables, so a changed
 * column shows up as a failed comparison.
 */
#pragma once

// What the DBase export's tests share: the files read back, a grid of 5 days of 8 one-hour places, and the
// header of every file as its table gives it.

#include "exchange/dbase/Vok2DBase.h"

#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "courses/SelectionCours.h"
#include "model/records/Civilites.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/services/WinRelationCoursServicePrevisionnel.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/Calendriers.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinServiceRepartition.h"
#include "support/EleveDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vok2dbase_test {

using namespace vok::test;
using namespace exportdbase;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error, so a size check has to come
// before indexing into the result.
inline std::vector<uint8_t> Octets(const fs::path& p)
{
    // Binary mode matters: text mode on some platforms translates line ends or stops at 0x1A, the
    // byte that closes a DBase file.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using Article = std::map<std::string, std::string>;

// The records of a file as the engine reads them back, every field by name (texts trimmed).
inline std::vector<Article> Articles(const fs::path& p)
{
    std::vector<Article> articles;
    TFichierDBase f;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns the
    // records. A missing file is reported here and the walk below is still tried.
    EXPECT_TRUE(DBaseOuvrir(p.string(), f)) << p;
    // The callback returns false to go on to the next record; the tests that count records rely on
    // the walk reaching the end.
    DBaseParcourir(f, [&](TFichierDBase& d) {
        Article a;
        for (const TChampDBase& c : d.Champs) {
            // The text is fresh for each field, so a field for which DBaseValeur writes nothing
            // stays empty and does not inherit the previous one.
            std::string t;
            DBaseValeur(d, c.Nom, false, t);
            a[c.Nom] = t;
        }
        articles.push_back(a);
        return false;
    });
    DBaseFermer(f);
    return articles;
}

// A grid of 5 open days Monday to Friday, 8 places a day of 60 min from 08h00, sequences of one hour.
class Vok2DBaseTest : public FixtureOperationsCours {
protected:
    // googletest builds a new fixture object for each test, so this member is built anew each time
    // and goes away with the test.
    DossierTemporaire dossier{"vok_dbase"};
    MessagesEnregistres messages;

    void SetUp() override
    {
        // The base fixture goes first, so that the grid below replaces whatever settings it
        // leaves.
        FixtureOperationsCours::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.NombreJours = 5;
        // Indexed from Monday: entries 0 to 4 are open, the last two closed. ConversionsDeLaGrille
        // closes entry 2 to shut Wednesday.
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.NombrePlacesParJour = 8;
        // Has to stay 5 days times 8 places. Valid places run from 0 to 39, and
        // ConversionsDeLaGrille uses 40 as the first one outside the week.
        infos.NombrePlacesParSemaine = 40;
        // Durations are fractions of a day, so 1.0 / 24 is 60 minutes. With place and hour equal,
        // one step of the grid is one hour, which is why expected minutes in the tests are
        // multiples of 60.
        infos.DureePlace = 1.0 / 24;
        infos.DureeHeure = 1.0 / 24;
        // A table already there is kept, and just its entry 0 is rewritten below.
        if (!infos.HorairesDebut)
            infos.HorairesDebut = std::make_unique<TableauHoraires>(49);
        FixerTexteHoraire(GenreHoraireDebut, 0, "08h00");
        // Comes after the text because the first hour is worked out from it: 08h00 gives the 480
        // minutes that ConversionsDeLaGrille expects.
        CalculerPremiereHeure();
    }
    // A filter of 0 writes everything; FiltreDEtablissement passes 1 to keep one establishment.
    // The other arguments are fixed, so two exports in one test differ by the base and the filter
    // alone.
    TResultatExportDBase Exporter(uint8_t filtre = 0)
    {
        return ExporterBaseEnDBase(filtre, 47400, dossier.Chemin().string());
    }
    // Needs an earlier call of Exporter in the same test; a file that is not there fails through
    // the EXPECT in Articles.
    std::vector<Article> Fichier(const char* nom) { return Articles(dossier / nom); }
    // The courses counted in the export's weeks.
    static void DansDomaine(std::initializer_list<uint32_t> cours)
    {
        // This is the shared current course: after the call it stands on the last course of the
        // list, so a test that needs another one has to read it again.
        TCours* t = TableCoursCourante();
        for (uint32_t c : cours) {
            // In this void helper a failed ASSERT leaves the helper, not the test that called it.
            ASSERT_TRUE(XiLireArticle(t, c));
            // An ordinary teaching course without this flag is left out of VOK_COURS and its
            // relations out of VOK_RELATIONCOURS; CoursEtRelationsEcrits checks both cases.
            t->DansDomaine = 1;
            ASSERT_TRUE(XiModifier(t));
        }
    }

    // The forecast, the students and the calendars of the last files: two MEF of a subject, a class following
    // the first, a service from both subject-MEF relations and one from none; a country and a place; a guardian
    // of three students, each in the class and its group, with a subject; two calendars of their periods, one
    // with an alternation; a regime and an exit regime; a repartition service with its class and course.
    struct DonneesPrevisionEtEleves {
        // These are record numbers, not ranks: the files hold ranks, so a test has to convert with
        // XiPositionDeArticle before comparing. 0 means not filled yet.
        uint32_t Maths = 0, Mef1 = 0, Mef2 = 0, Classe = 0, ServiceDeuxRelations = 0, ServiceSansRelation = 0;
        uint32_t France = 0, Lyon = 0, Ville = 0, Responsable = 0, Groupe = 0, Regime = 0, RegimeSortie = 0;
        uint32_t Trimestres = 0, Semestres = 0, Cours = 0, Professeur = 0, ServiceRepartition = 0;
        std::vector<uint32_t> Eleves;
    };
    static constexpr double UneHeure = 1.0 / 24;
    // Builds the records in the order of their links: each one is created, its number is taken
    // from the table's current position, and later records refer to that number. The checks are
    // EXPECT because the function returns a value, so after a failed creation the filling goes on
    // with whatever record is current.
    static DonneesPrevisionEtEleves RemplirPrevisionEtEleves()
    {
        DonneesPrevisionEtEleves d;
        EXPECT_TRUE(CreerMatiere("MAT", "Mathématiques"));
        d.Maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMEF("6EME", "1", "6E", "SIXIEME BILANGUE", true));
        d.Mef1 = MEFCourant();
        // The table still stands on the MEF just created, so this matricule goes to the first one.
        // It has to be written before the second MEF is created.
        auto* m = cadre::Article<TMEF>(TableMEF);
        cadre::PoserTexte(m, offsetof(TMEF, Matricule), sizeof m->Matricule, "10010012110");
        EXPECT_TRUE(XiModifier(m));
        EXPECT_TRUE(CreerMEF("5EME", "2", "5E", "CINQUIEME", true));
        d.Mef2 = MEFCourant();
        std::vector<uint32_t> relations;
        // One subject linked to two MEF gives two relations. Their numbers are kept because the
        // services they are linked to do not exist yet.
        for (uint32_t mef : {d.Mef1, d.Mef2}) {
            EXPECT_TRUE(CreerRelationMatiereMEF(0, d.Maths, mef));
            relations.push_back(RelationMatiereMEFCourante());
            // This call and the next change the relation just created, through the current record:
            // 3 hours for the whole class, 1 hour for the split class.
            EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(3 * UneHeure));
            EXPECT_TRUE(ModifierDureeDedoubleeEtablissementRelationCourante(UneHeure));
        }
        d.Classe = Classe("6C");
        EXPECT_TRUE(AjouterRelationClasseMEF(d.Classe, d.Mef1));
        // Both services get the same values and differ by their links alone: the first receives
        // both relations below, the second none.
        for (uint32_t* service : {&d.ServiceDeuxRelations, &d.ServiceSansRelation}) {
            // The service is prepared in a working record, and its number is read after the
            // addition, once it has one.
            InitialiserServicePrevisionnel();
            TServicePrevisionnel* s = ServicePrevisionnelCourant();
            s->Classe = d.Classe;
            s->Matiere = d.Maths;
            s->DureeClasse = 3 * UneHeure;
            s->DureeDedoublee = UneHeure;
            s->DureeReduite = 0.5 * UneHeure;
            s->Effectif = 27;
            EXPECT_TRUE(AjouterServicePrevisionnelCourant());
            *service = NumeroServicePrevisionnelCourant();
        }
        for (uint32_t r : relations)
            EXPECT_TRUE(AjouterLienServiceMatiereMEF(d.ServiceDeuxRelations, r));

        EXPECT_TRUE(CreerPays("France", "française", "FRA"));
        d.France = XiNumeroCourant(cadre::Handle(TablePays));
        EXPECT_TRUE(CreerLieu("Lyon 3e"));
        d.Lyon = XiNumeroCourant(cadre::Handle(TableLieu));
        // Acts on the place just created, and needs the country's number, hence the country first.
        EXPECT_TRUE(ModifierPaysLieuCourant(d.France));
        EXPECT_TRUE(CreerVille("Lyon"));
        d.Ville = XiNumeroCourant(cadre::Handle(TableVille));
        EXPECT_TRUE(CreerRegime("Interne du soir"));
        d.Regime = XiNumeroCourant(cadre::Handle(TableRegime));
        EXPECT_TRUE(CreerRegimeSortie("LIB", "Sortie libre"));
        d.RegimeSortie = XiNumeroCourant(cadre::Handle(TableRegimeSortie));
        EXPECT_TRUE(CreerCivilite("Dr"));
        // The civility is read as the current record inside the call, so the one created just
        // above must still be current.
        EXPECT_TRUE(CreerResponsable("Durand", "Paul", "3 rue des Lilas", XiNumeroCourant(cadre::Handle(TableCivilite))));
        auto* r = cadre::Article<TResponsable>(TableResponsable);
        d.Responsable = XiNumeroCourant(r);
        r->Ville = d.Ville;
        r->Pays = d.France;
        // A coded password as stored, with a byte the code pages would change.
        const uint8_t code[16] = {'K', 0xE9, 'x', '7', 'p', 'Q', 0x82, 'z', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
        // Copied byte by byte, so no text conversion touches 0xE9 or 0x82. MotDePasse has to hold
        // at least these 16 bytes.
        std::copy(std::begin(code), std::end(code), r->MotDePasse);
        EXPECT_TRUE(XiModifier(r));
        EXPECT_TRUE(groupes::CreerGroupe("G6C"));
        d.Groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(CreerRelationGroupeComposante(d.Groupe, d.Classe, 2));
        for (const char* prenom : {"Léa", "Hugo", "Inès"}) {
            const uint32_t e = AjouterEleveDeTest("Durand", prenom, d.Classe, 40000);
            auto* el = cadre::Article<TEleve>(TableEleve);
            // Reads the student by number, so that the changes below go to this record whatever
            // the helper left current.
            EXPECT_TRUE(XiLireArticle(el, e));
            el->Lieu = d.Lyon;
            el->PaysNat = d.France;
            el->Pays = d.France;
            el->Ville = d.Ville;
            el->MEF = d.Mef1;
            el->Regime = d.Regime;
            el->RegimeSortie = d.RegimeSortie;
            cadre::PoserTexte(el, offsetof(TEleve, NumeroDansEtablissement), 12, "12345678901");
            EXPECT_TRUE(XiModifier(el));
            // Creates the student's link record, which the next two calls change as the current
            // one. The three students share one guardian, so the export meets the same guardian
            // through several links.
            EXPECT_TRUE(CreerResponsablesEleve(e));
            EXPECT_TRUE(ModifierResponsable1ResponsablesEleveCourant(d.Responsable));
            EXPECT_TRUE(ModifierResponsable1ConvoqueCourant(true));
            EXPECT_TRUE(CreerRelationMatiereEleve(d.Maths, e, 1));
            d.Eleves.push_back(e);
        }

        EXPECT_TRUE(CreerCalendrier("Trimestres", 0, 1));
        d.Trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        EXPECT_TRUE(CreerCalendrier("Semestres", 1, 2));
        d.Semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        // The three terms cover weeks 1 to 52 without gap or overlap, while the other calendar
        // gets one period, weeks 1 to 26. The two calendars thus differ in their number of
        // periods.
        EXPECT_TRUE(CreerPeriode("T1", S::DeA(1, 13), d.Trimestres));
        EXPECT_TRUE(CreerPeriode("T2", S::DeA(14, 26), d.Trimestres));
        EXPECT_TRUE(CreerPeriode("T3", S::DeA(27, 52), d.Trimestres));
        EXPECT_TRUE(CreerPeriode("S1", S::DeA(1, 26), d.Semestres));
        const uint32_t s1 = XiNumeroCourant(HandlePeriodes());
        EXPECT_TRUE(CreerAlternance("X7", 2, 0, S::DeA(1, 26)));
        // Ties the alternation to period S1 of the second calendar; both cover weeks 1 to 26. The
        // first calendar stays without alternation.
        EXPECT_TRUE(CreerRelation(XiNumeroCourant(HandleAlternances()), s1, d.Semestres));

        d.Professeur = Professeur("Martin");
        d.Cours = Cours(S::Toutes());
        DansDomaine({d.Cours});
        // The second argument is the genre of the resource, 0 for a teacher and 2 for a class, the
        // same codes that RangExportRessource takes.
        Relation(d.Cours, 0, d.Professeur);
        Relation(d.Cours, 2, d.Classe);
        EXPECT_TRUE(CreerServiceRepartition(true, 0, d.Maths));
        d.ServiceRepartition = XiNumeroCourant(cadre::Handle(TableServiceRepartition));
        EXPECT_TRUE(AjouterClasseAuServiceRepartition(d.ServiceRepartition, d.Classe));
        EXPECT_TRUE(AjouterCoursAuServiceRepartition(d.ServiceRepartition, d.Cours, 2 * UneHeure, S::Toutes(), 0,
                                                     d.Professeur));
        // Same sequence as for the services: initialise, fill the working record, add. The course
        // is linked to the service that has two subject-MEF relations.
        InitialiserRelationCoursService();
        TRelationCoursServicePrevisionnel* lien = RelationCoursServiceCourante();
        lien->Cours = d.Cours;
        lien->ServicePrevisionnel = d.ServiceDeuxRelations;
        EXPECT_TRUE(AjouterRelationCoursServiceCourante());
        return d;
    }
};

// One field of a layout as a test writes it out.
using ChampAttendu = std::tuple<std::string, char, uint8_t>;

// The header a file of these fields and that many records opens with, every byte: the fixed date, the counts,
// one descriptor per field, the terminator.
inline std::vector<uint8_t> EnteteAttendue(std::initializer_list<ChampAttendu> champs, uint32_t articles)
{
    // Starts at 1 for the deletion mark that opens each record. For the week file, 1 + 6 + 1 makes
    // 8.
    uint16_t longueur = 1;
    for (const auto& c : champs)
        longueur += std::get<2>(c);
    // 32 fixed bytes, 32 for each field and the two closing bytes: 2 fields give 98.
    const uint16_t entete = uint16_t(32 + 32 * champs.size() + 2);
    std::vector<uint8_t> o = {0x03, 0x5F, 0x04, 0x1C};
    // Writes two 32-bit values, low byte first: the record count, then both lengths in one value,
    // the header's in the low half. 98 and 8 come out as the bytes 98, 0, 8, 0.
    for (const uint32_t v : {articles, uint32_t(entete) | uint32_t(longueur) << 16})
        for (int i = 0; i < 4; ++i)
            o.push_back(uint8_t(v >> (8 * i)));
    // Twelve bytes are set so far; the rest of the fixed part is zero.
    o.resize(32, 0);
    for (const auto& [nom, type, largeur] : champs) {
        std::vector<uint8_t> d(32, 0);
        // The name starts at byte 0 and the type sits at byte 11, so a name may have 10 characters
        // at most for a zero to end it. Byte 17 stays zero, as ChaqueFichierALEnteteDeSaTable
        // requires.
        std::copy(nom.begin(), nom.end(), d.begin());
        d[11] = uint8_t(type);
        d[16] = largeur;
        o.insert(o.end(), d.begin(), d.end());
    }
    o.push_back(0x0D);
    // The zero after the terminator counts in the header length, which is why the sum above ends
    // in 2 and not 1.
    o.push_back(0x00);
    return o;
}

// Fields, header length and record length of each file, from its table; the order is the export's.
struct Entete {
    const char* Nom;
    // The header length follows from the field count, 34 + 32 * Champs, so 5 fields give 194. The
    // record length is the sum of the widths plus 1. A column added to the export changes all
    // three values.
    size_t Champs, LongueurEntete, LongueurArticle;
};
// Compared position by position with FichiersExportDBase, so rows cannot be sorted or regrouped.
// VOK_COURS has 77 fields: 25 of the course itself, then one for each of the 52 weeks.
constexpr Entete Entetes[] = {
    {"VOK_MATIERE.DBF", 5, 194, 63},
    {"VOK_CIVILITE.DBF", 2, 98, 12},
    {"VOK_VILLE.DBF", 2, 98, 37},
    {"VOK_DISCIPLINE.DBF", 3, 130, 30},
    {"VOK_SITE.DBF", 2, 98, 37},
    {"VOK_PONDERATION.DBF", 4, 162, 58},
    {"VOK_ALTERNANCE.DBF", 3, 130, 12},
    {"VOK_PERIODE.DBF", 2, 98, 8},
    {"VOK_MODALITE.DBF", 3, 130, 24},
    {"VOK_NIVEAU.DBF", 2, 98, 17},
    {"VOK_LIBELLECOURS.DBF", 2, 98, 39},
    {"VOK_PROFESSEUR.DBF", 36, 1186, 529},
    {"VOK_GROUPE.DBF", 4, 162, 33},
    {"VOK_CLASSE.DBF", 12, 418, 124},
    {"VOK_PARTITION.DBF", 3, 130, 25},
    {"VOK_PARTIE.DBF", 5, 194, 33},
    {"VOK_SALLE.DBF", 6, 226, 76},
    {"VOK_CNTMATIERECLASSE.DBF", 5, 194, 40},
    {"VOK_RELATIONRESSOURCE.DBF", 6, 226, 55},
    {"VOK_RELATIONPROFMATIERE.DBF", 4, 162, 20},
    {"VOK_RELATIONPROFNIVEAU.DBF", 3, 130, 19},
    {"VOK_PROFINCOMPATIBLE.DBF", 3, 130, 19},
    {"VOK_PRESIDENT.DBF", 3, 130, 43},
    {"VOK_COURS.DBF", 77, 2498, 348},
    {"VOK_RELATIONCOURS.DBF", 9, 322, 69},
    {"VOK_PERIODESESSIONCONSEIL.DBF", 2, 98, 27},
    {"VOK_SESSIONCONSEIL.DBF", 10, 354, 82},
    {"VOK_CONSEILDECLASSE.DBF", 4, 162, 27},
    {"VOK_HORAIRESESSION.DBF", 5, 194, 39},
    {"VOK_INDISPONIBILITECONSEIL.DBF", 4, 162, 33},
    {"VOK_INDISPONIBILITEPARTICIPANT.DBF", 6, 226, 54},
    {"VOK_ELEVECONSEIL.DBF", 4, 162, 49},
    {"VOK_PARENTDELEVECONSEIL.DBF", 3, 130, 43},
    {"VOK_AUTREPARTICIPANTCONSEIL.DBF", 4, 162, 59},
    {"VOK_CONVOCATION.DBF", 4, 162, 34},
    {"VOK_COURSGENANTSESSION.DBF", 4, 162, 20},
    {"VOK_PRECISION.DBF", 7, 258, 51},
    {"VOK_JOURFERIE.DBF", 3, 130, 23},
    {"VOK_MOTIFDABSENCE.DBF", 4, 162, 57},
    {"VOK_ABSENCE.DBF", 6, 226, 54},
    {"VOK_ANNULATIONCOURS.DBF", 55, 1794, 175},
    {"VOK_RELATIONCOURSSUBSTITUT.DBF", 55, 1794, 175},
    {"VOK_MEF.DBF", 7, 258, 81},
    {"VOK_RELATIONCLASSEMEF.DBF", 3, 130, 19},
    {"VOK_RELATIONMATIEREMEF.DBF", 10, 354, 64},
    {"VOK_SERVICEPREV.DBF", 16, 546, 85},
    {"VOK_LIEU.DBF", 3, 130, 67},
    {"VOK_PAYS.DBF", 4, 162, 70},
    {"VOK_RESPONSABLESELEVE.DBF", 11, 386, 68},
    {"VOK_RESPONSABLE.DBF", 21, 706, 344},
    // 29 fields of its own and the 20 group columns IG1 .. IG20 of 6 each.
    {"VOK_ELEVE.DBF", 49, 1602, 589},
    {"VOK_MATIEREELEVE.DBF", 3, 130, 19},
    {"VOK_SERVICEREPART.DBF", 13, 450, 69},
    {"VOK_RELATIONSERVICEREPARTCOURS.DBF", 6, 226, 40},
    {"VOK_RELATIONSERVICEREPARTCLASSE.DBF", 3, 130, 19},
    {"VOK_RELATIONCOURSSERVICEPREV.DBF", 4, 162, 20},
    {"VOK_CONSTANTE.DBF", 22, 738, 335},
    {"VOK_ETAB.DBF", 11, 386, 690},
    {"VOK_LIBELLEHEURE.DBF", 12, 418, 42},
    {"VOK_CALENDRIER.DBF", 56, 1826, 176},
    {"VOK_REGIME.DBF", 4, 162, 59},
    {"VOK_REGIMESORTIE.DBF", 3, 130, 265},
};

} // namespace vok2dbase_test
