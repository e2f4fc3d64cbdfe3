/*
 * Drives the GEP export wizard through its button handlers, from the introduction to the written Y
 * files, and reads back its position, panel, texts and effects on the base. The fixture builds a
 * base that passes the checks, then each test adds the fault or choice it is about. Display,
 * removable volumes and writing go through replaceable hooks, so a test can record or steer them.
 * A wizard mostly lives in an inner block, because the prepared courses are put back by the time
 * it is gone and the checks after the block rely on that. Many helpers act on a table's current
 * record, so creating, reading and modifying must keep their order.
 */
#include "exchange/gep/export/ui/FicEtGep.h"

#include "controls/buttons/QxSkinBouton.h"
#include "courses/SelectionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/export/WinExpor.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Domaines.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "shell/CommandesEchanges.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fic_et_gep_test {

using namespace vok::test;
using evs::EtatAssistantGEP;
namespace fs = std::filesystem;

std::string Texte(const QLabel* l) { return l->text().toStdString(); }

// One subject, teacher and class with their GEP counterparts, an alternation "H" known to GEP, 36 weeks,
// version 7, the GEP files read today: a base the wizard lets through.
class FicEtGepTest : public FixtureOperationsCours {
protected:
    // Also handed out by SetUp as the one removable volume, so the removable-medium choice stays
    // inside the temporary folder.
    DossierTemporaire dossier{"vok_fic_et_gep"};
    MessagesEnregistres messages;
    // matiereGEP keeps the GEP subject of the first call to Matiere only; the MEF programme is
    // built on that one.
    uint32_t matiere = 0, matiereGEP = 0, prof = 0, classe = 0, division = 0, alternance = 0;
    // Goes up by one each time a wizard ends the courses' preparation; tests compare it with the
    // number of wizards they have opened and left.
    int32_t preparations = 0;
    std::vector<std::string> affichages;

    // Each creation leaves its record current in its table, and the XiNumeroCourant after it takes
    // that record's number. Another creation in the same table placed between the two would hand
    // back the wrong number.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        TypeInfosBase& infos = InfosBase();
        // The same 36 is given to the alternation and to its GEP counterpart below, and the
        // introduction shows it as "(36 dans votre cas)". A differing number of weeks in the GEP
        // constants is what stops the wizard at panel 1A.
        infos.NombreSemaines = 36;
        infos.VersionGEP = 7;
        const uint32_t etab = EtablissementCourant();
        // Today's date lets the wizard pass the check on the age of the GEP files; yesterday's
        // would stop it at panel 3A.
        ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(Today()));
        matiere = Matiere("MATHS", "061300");
        prof = Professeur("Durand");
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant("0001", "DURAND", "");
        ASSERT_TRUE(AjouterProfesseurGEPCourant());
        const uint32_t profGEP = XiNumeroCourant(cadre::Handle(TableProfesseurGEP));
        ASSERT_TRUE(ModifierEtablissementProfesseurGEPCourant(etab));
        ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(prof, profGEP, "0001"));
        classe = Classe("6A");
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("6EMA");
        ASSERT_TRUE(AjouterDivisionGEPCourante());
        division = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
        // The next call modifies the current class, so the class is read again first instead of
        // counting on it still being current.
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
        ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
        if (!ChercherAlternanceDeCode("H"))
            ASSERT_TRUE(CreerAlternance("H", 36, 0, S::Toutes()));
        // Found or just created, "H" is the current alternation at this point, so both paths give
        // its number here.
        alternance = AlternanceCourante();
        ASSERT_TRUE(ModifierNumerateurAlternanceCourante(36));
        // The pointer leads to the table's working record, which is cleared before it is filled so
        // that no field keeps a value from an earlier record.
        auto* a = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
        *a = {};
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTCOD), 3, "H");
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTLIC), 10, "HEBDO");
        a->ALTNUM = 36;
        ASSERT_TRUE(AjouterAlternanceGEP());
        // The class's GEP programme holds every subject made with a GEP subject.
        InitialiserMEFGEP();
        FixerCodesMEFGEP("10010", "");
        ASSERT_TRUE(AjouterMEFGEP());
        mef = XiNumeroCourant(cadre::Handle(TableMEFGEP));
        ASSERT_TRUE(AjouterRelationDivisionMEFGEP(division, mef));
        // Matiere must have run before this line, since it fills matiereGEP. A subject made later
        // gets no relation to the programme, which is how the HIST course comes to fail the MEF
        // check. The 2 is the modality that CoursPlace gives its courses.
        ASSERT_TRUE(CreerRelationMatiereMEFGEP(matiereGEP, mef, 2));
        Installer(CrochetsDesLiensGEP().UtiliserProgrammeGEP, [] { return true; });
        TOperationsExportGEP& o = OperationsExportGEP();
        // The end of the courses' preparation is counted around the real one.
        Installer(o.TerminerPreparationCours, [this, fin = o.TerminerPreparationCours] {
            ++preparations;
            // fin is a copy of the hook taken when the lambda was built, before the replacement.
            // Calling through the hook here would run this lambda again without end.
            fin();
        });
        // The request is only noted, as three parts joined by slashes such as "VOK/COURS/LISTE";
        // nothing is passed on to the hook that stood here before.
        Installer(o.AfficherAffichage, [this](const std::string& g, const std::string& t, const std::string& a) {
            affichages.push_back(g + "/" + t + "/" + a);
        });
        Installer(o.VolumesAmovibles, [this] { return std::vector<std::string>{dossier.Chemin().string() + "/"}; });
    }
    uint32_t mef = 0;

    // Makes a subject and a GEP subject, links them and returns the number of the first, not the
    // GEP one. The short GEP code is the first four characters of the long one: "061300" gives
    // "0613".
    uint32_t Matiere(const std::string& code, const std::string& codeGEP)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(codeGEP, codeGEP.substr(0, 4), code, "");
        EXPECT_TRUE(AjouterMatiereGEP());
        const uint32_t gep = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
        EXPECT_TRUE(ModifierEtablissementDeMatiereGEP(EtablissementCourant()));
        EXPECT_TRUE(CreerRelationMatiereMatiereGEP(m, gep, codeGEP.substr(0, 4), codeGEP));
        // Later calls leave the first GEP subject in place, so tests can add subjects without
        // moving the one the programme holds.
        if (matiereGEP == 0)
            matiereGEP = gep;
        return m;
    }
    // A placed course of the subject with the teachers given, the class (or the group) and an alternation.
    uint32_t CoursPlace(uint32_t place, std::vector<uint32_t> profs, uint32_t groupe = 0, uint32_t alt = 1,
                        uint32_t mat = 0)
    {
        const uint32_t c = Cours(S::Toutes());
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        // 0 stands for the fixture's own subject.
        t->Matiere = mat ? mat : matiere;
        // The default 1 is a marker for the fixture's alternation, not a record number. 0 is
        // stored as it is and gives a course without alternation, the fault looked for at panel
        // 2D.
        t->Alternance = alt == 1 ? alternance : alt;
        t->Duree = 1;
        EXPECT_TRUE(XiModifier(t));
        Placer(c, place, S::Toutes());
        // The election modality of the programme.
        EXPECT_TRUE(FixerModaliteDElectionCours(c, 2));
        // An empty list gives a course without a teacher, which the wizard counts as not
        // transferable.
        for (uint32_t p : profs)
            Relation(c, GenreRessource::Professeur, p);
        // A group takes the place of the class; a course never gets both from here.
        if (groupe)
            Relation(c, GenreRessource::Groupe, groupe);
        else
            Relation(c, GenreRessource::Classe, classe);
        return c;
    }
    // The group has the whole class as its component, so its courses still lead to a class that
    // GEP knows.
    uint32_t Groupe(const std::string& nom)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(CreerRelationGroupeComposante(g, classe, GenreRessource::Classe));
        return g;
    }
    // Looks at the widget's own hidden flag. isVisible would also need the window to be on screen,
    // and these tests do not show the form.
    static bool Visible(const QWidget* w) { return !w->isHidden(); }
};

// A clean base whose files were read today: one "Suivant" runs every check to "where is GEP".
TEST_F(FicEtGepTest, BaseSaineVaDOuUnCoupJusquAOuEstGEP)
{
    CoursPlace(1, {prof});
    TEtapeGep fiche;
    fiche.FixerTextesIntroduction(3);
    EXPECT_EQ(fiche.Position(), 0);
    EXPECT_TRUE(EtatAssistantGEP().ModeAssistantGEP);
    EXPECT_TRUE(EtatAssistantGEP().AssistantGEPOuvert);
    EXPECT_EQ(Texte(fiche.Label135), "VOK va écrire 8 fichiers Y*.DBF pour le transfert vers GEP :");
    EXPECT_EQ(Texte(fiche.Label107), "(36 dans votre cas)");
    // Nothing in the base gives a check reason to stop, so this single click goes from position 0
    // to position 13.
    fiche.BtnSuivantClick();
    EXPECT_EQ(fiche.Position(), 13);
    EXPECT_EQ(fiche.PanelCourant(), "7A");
    EXPECT_EQ(fiche.NiveauEtape(), 7);
    EXPECT_EQ(fiche.Action(), 4);
    // The streamed text is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages.Recus.empty()) << messages.Textes().front();
    // The six gauges share one colour once their checks have passed. In the stop at panel 4B,
    // gauge 0 reads 0 instead.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(fiche.CouleurJauge(i), 3407667u) << i;
    const uint32_t profs = XiNombreArticles(cadre::Handle(TableProfesseur));
    EXPECT_EQ(Texte(fiche.Totaux[1]), std::to_string(profs - 2));
}

// The wizard's correspondences distribute a course with a distribution mode teacher by teacher, as the ministry's
// exports take it, until the wizard closes; then the base is as it was, with no son, part or group left.
TEST_F(FicEtGepTest, UnCoursAModeDeRepartitionEstRepartiJusquALaFermeture)
{
    const uint32_t martin = Professeur("Martin");
    const uint32_t c = CoursPlace(1, {prof, martin});
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c));
    t->ModeRepartition = 1;
    ASSERT_TRUE(XiModifier(t));
    // The courses of the displayed domain are worked out again now that the two-teacher course
    // exists with its distribution mode.
    CalculerCoursDansDomaine();
    // Taken before the wizard opens, these counts are the measure for what its closing must give
    // back: courses, groups and parts of classes.
    const uint32_t nombreCours = cadre::Nombre(TableCours), nombreGroupes = cadre::Nombre(groupes::TableGroupe),
                   nombreParties = cadre::Nombre(TablePartieDeClasse);
    {
        // No button closes this wizard. Leaving the block destroys it, and the checks below show
        // that this alone ends the preparation, once, and undoes the distribution.
        TEtapeGep fiche;
        fiche.FixerTextesIntroduction(3);
        fiche.BtnSuivantClick();
        ASSERT_TRUE(XiLireArticle(t, c));
        // The unary plus yields a plain value, so the check does not bind a reference to the field
        // inside the record.
        EXPECT_EQ(+t->Parente, ParenteCours::Pere);
        std::vector<std::vector<uint32_t>> profsDesFils;
        for (const uint32_t n : cadre::NumerosDansIndex(TableCours, 0)) {
            ASSERT_TRUE(XiLireArticle(t, n));
            // A son is known by its kind and by the number of its father. Both are tested, and the
            // son's teachers are then read over all weeks.
            if (t->Parente == ParenteCours::Fils && t->CoursPere == c)
                profsDesFils.push_back(RessourcesDeGenreDuCours(n, GenreRessource::Professeur, S::Toutes()));
        }
        // The order of the sons in the index does not matter here. Lists compare by their first
        // number, so {prof} comes before {martin} as long as the teacher from SetUp has the lower
        // number.
        std::sort(profsDesFils.begin(), profsDesFils.end());
        EXPECT_EQ(profsDesFils, (std::vector<std::vector<uint32_t>>{{prof}, {martin}}));
    }
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(cadre::Nombre(TableCours), nombreCours);
    EXPECT_EQ(cadre::Nombre(groupes::TableGroupe), nombreGroupes);
    EXPECT_EQ(cadre::Nombre(TablePartieDeClasse), nombreParties);
    ASSERT_TRUE(XiLireArticle(t, c));
    // The course is simple again with its mode of 1 and both teachers, so the distribution leaves
    // no trace in the course itself.
    EXPECT_EQ(+t->Parente, ParenteCours::Simple);
    EXPECT_EQ(+t->ModeRepartition, 1u);
    EXPECT_EQ(RessourcesDeGenreDuCours(c, GenreRessource::Professeur, S::Toutes()),
              (std::vector<uint32_t>{prof, martin}));
}

// The stops: each check that finds faults stays on its panel with its count and its extraction.
TEST_F(FicEtGepTest, ArretsDesControles)
{
    // The sound course that stays through all the blocks. Each extraction is checked against it,
    // to show that only the faulty courses are taken. The blocks share one base, so each must
    // remove its fault for the next to get further.
    const uint32_t simple = CoursPlace(1, {prof});
    {
        // GEP counts 35 weeks, the base 36.
        auto* k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
        *k = {};
        k->CSTSEM = 35;
        ASSERT_TRUE(AjouterConstanteGEP());
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 1);
        EXPECT_EQ(fiche.PanelCourant(), "1A");
        EXPECT_EQ(fiche.BtnSuivant->Caption().toStdString(), "Modifier le nombre de semaines");
        EXPECT_EQ(fiche.BtnFermer->Caption().toStdString(), TraduireCle("FicEtGepInterrompreExportVers") + " GEP");
        EXPECT_EQ(fiche.Action(), 8);
        // On a stop, this button carries out the remedy named on it: it asks for the matching
        // display and closes the wizard.
        fiche.BtnSuivantClick();
        EXPECT_TRUE(fiche.Ferme());
        EXPECT_EQ(affichages, std::vector<std::string>{"GEP/SERV/LISTE"});
        k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
        // Index 0 holds the constants record added above. Set to 36 it agrees with the base; left
        // at 35 it would stop each later wizard at position 1.
        ASSERT_TRUE(XiPremier(cadre::Handle(TableConstanteGEP), 0));
        k->CSTSEM = 36;
        ASSERT_TRUE(XiModifier(cadre::Handle(TableConstanteGEP)));
    }
    EXPECT_EQ(preparations, 1);
    // Emptied so that the next block can compare the whole list with its own single request.
    affichages.clear();
    {
        // A course of two teachers and one without: exactly those extracted.
        const uint32_t deux = CoursPlace(2, {prof, Professeur("Martin")});
        const uint32_t aucun = CoursPlace(3, {});
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 2);
        EXPECT_EQ(fiche.PanelCourant(), "2B");
        EXPECT_EQ(Texte(fiche.LabelCoursNonTransferables), TraduireCle("FicEtGepVotreBaseComporte") + " 2 " +
                                                              TraduireCle("FicEtGepCoursNonTransferablesDans") + " GEP");
        EXPECT_EQ(fiche.Action(), 1);
        fiche.BtnSuivantClick();
        EXPECT_TRUE(fiche.Ferme());
        EXPECT_TRUE(CoursExtrait(deux));
        EXPECT_TRUE(CoursExtrait(aucun));
        EXPECT_FALSE(CoursExtrait(simple));
        EXPECT_EQ(affichages, std::vector<std::string>{"VOK/COURS/LISTE"});
        // Cancelled courses are left out of the wizard's checks, so the next wizard gets past
        // position 2.
        for (uint32_t c : {deux, aucun}) {
            ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c));
            TableCoursCourante()->StatutCours = StatutCours::Annule;
            ASSERT_TRUE(XiModifier(TableCoursCourante()));
        }
    }
    // Two wizards closed, two ends: a click that closes the wizard and its later destruction count
    // together as one.
    EXPECT_EQ(preparations, 2);
    // The closed wizard leaves none of its shared state behind, neither the two flags nor the list
    // of courses to correct.
    EXPECT_FALSE(EtatAssistantGEP().AssistantGEPOuvert);
    EXPECT_FALSE(EtatAssistantGEP().ModeAssistantGEP);
    EXPECT_TRUE(EtatAssistantGEP().CoursACorrigerGEP.empty());
    {
        // A course without alternation.
        const uint32_t sans = CoursPlace(4, {prof}, 0, 0);
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        // Position 4 also shows that the transferable courses were accepted once the two faulty
        // ones were cancelled.
        EXPECT_EQ(fiche.Position(), 4);
        EXPECT_EQ(fiche.PanelCourant(), "2D");
        EXPECT_EQ(fiche.Action(), 7);
        fiche.BtnSuivantClick();
        EXPECT_TRUE(fiche.Ferme());
        EXPECT_TRUE(CoursExtrait(sans));
        EXPECT_FALSE(CoursExtrait(simple));
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), sans));
        TableCoursCourante()->StatutCours = StatutCours::Annule;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    {
        // Files read yesterday: the date panel, then on.
        ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(Today() - 1));
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 6);
        EXPECT_EQ(fiche.PanelCourant(), "3A");
        EXPECT_NE(Texte(fiche.LabelDateFichiers).find(FormatDateTime("dd mmmm yyyy", Today() - 1)), std::string::npos);
        // Unlike the other stops in this test, this one can be passed: a second click goes on to
        // position 13 and the wizard stays open.
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 13);
        // Set back to today, or the next blocks would stop at position 6 before reaching their own
        // fault.
        ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(Today()));
    }
    {
        // A subject, a teacher and a class without GEP counterparts.
        ASSERT_TRUE(CreerMatiere("LATIN", "Latin"));
        const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
        const uint32_t dupont = Professeur("Dupont");
        const uint32_t classe5 = Classe("5B");
        const uint32_t c = CoursPlace(5, {dupont}, 0, 1, latin);
        // CoursPlace has already attached the fixture's class, so the course has two classes and
        // only this one lacks a counterpart. Subject, teacher and class thus count 1 each.
        Relation(c, GenreRessource::Classe, classe5);
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 7);
        EXPECT_EQ(fiche.PanelCourant(), "4B");
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Texte(fiche.CompteursB[i]), "1") << i;
        EXPECT_EQ(fiche.CouleurJauge(0), 0u);
        EXPECT_EQ(fiche.Action(), 2);
        fiche.BtnSuivantClick();
        EXPECT_TRUE(fiche.Ferme());
        // The click extracts all three kinds of record without a counterpart, while the linked
        // subject and teacher stay out.
        EXPECT_TRUE(MatiereExtraite(latin));
        EXPECT_FALSE(MatiereExtraite(matiere));
        EXPECT_TRUE(RessourceExtraite(GenreRessource::Professeur, dupont));
        EXPECT_FALSE(RessourceExtraite(GenreRessource::Professeur, prof));
        EXPECT_TRUE(RessourceExtraite(GenreRessource::Classe, classe5));
        // Only the last request is looked at, because the list still holds those of the earlier
        // blocks.
        EXPECT_EQ(affichages.back(), "GEP/MAT/");
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c));
        TableCoursCourante()->StatutCours = StatutCours::Annule;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    {
        // A subject known to GEP but out of the class's MEF programme.
        const uint32_t hors = Matiere("HIST", "040100");
        // The subject has its GEP counterpart, so the course passes position 7. It has no relation
        // to the class's MEF, so it stops at position 9.
        const uint32_t c = CoursPlace(6, {prof}, 0, 1, hors);
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 9);
        EXPECT_EQ(fiche.PanelCourant(), "5A");
        EXPECT_EQ(Texte(fiche.Label99), TraduireCle("FicEtGepControleTermine"));
        EXPECT_EQ(Texte(fiche.LabelMEF), TraduireCle("FicEtGepVotreBaseComporte") + " 1 " +
                                             TraduireCle("FicEtGepCoursNonConformesAuxMEF"));
        EXPECT_EQ(fiche.Action(), 1);
        fiche.BtnSuivantClick();
        EXPECT_TRUE(CoursExtrait(c));
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c));
        TableCoursCourante()->StatutCours = StatutCours::Annule;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    // One end for each of the six wizards opened above: weeks, transferable courses, alternation,
    // date, counterparts and MEF. The one left at position 13 without being closed counts too.
    EXPECT_EQ(preparations, 6);
}

// Renamed groups are counted and listed in their order; renamed rooms too, without the option.
TEST_F(FicEtGepTest, NomsDeGroupesEtDeSallesModifies)
{
    // The groups are made in the reverse of their name order, so the list checked below cannot
    // come out right by order of creation.
    const uint32_t g1 = Groupe("Latinistes");
    const uint32_t g2 = Groupe("Gr2");
    CoursPlace(1, {prof}, g1);
    CoursPlace(2, {prof}, g2);
    const uint32_t salle = Salle("Labo 12");
    const uint32_t c = CoursPlace(3, {prof});
    Relation(c, GenreRessource::Salle, salle);
    OptionsDesGroupesGEP().RenommerGroupesCommeGEP = true;
    TEtapeGep fiche;
    fiche.BtnSuivantClick();
    EXPECT_EQ(fiche.PanelCourant(), "6B");
    EXPECT_EQ(Texte(fiche.NomsModifiesLabel), TraduireCle("FicEtGepNBNomsGroupesModifies") + " 2");
    // Opens the list of changed names at position 12 in place of going on.
    fiche.Button5Click();
    EXPECT_EQ(fiche.Position(), 12);
    EXPECT_EQ(fiche.PanelCourant(), "6C");
    ASSERT_EQ(fiche.GridModifie->columnCount(), 2);
    EXPECT_EQ(fiche.GridModifie->horizontalHeaderItem(0)->text().toStdString(), "Nom");
    EXPECT_EQ(fiche.GridModifie->horizontalHeaderItem(1)->text().toStdString(), "NomGEP");
    EXPECT_EQ(fiche.GridModifie->columnWidth(0), 220);
    EXPECT_EQ(fiche.GridModifie->columnWidth(1), 220);
    // Row 0 holds the titles, so two renamed groups make three rows.
    ASSERT_EQ(fiche.GridModifie->rowCount(), 3);
    // In the groups' name order, as their codes were made.
    EXPECT_EQ(fiche.GridModifie->item(1, 0)->text().toStdString(), "Gr2");
    EXPECT_EQ(fiche.GridModifie->item(1, 1)->text().toStdString(), "GR2");
    EXPECT_EQ(fiche.GridModifie->item(2, 0)->text().toStdString(), "Latinistes");
    // The GEP name is the upper-cased name cut to eight characters: "Latinistes" gives "LATINIST".
    // "Gr2" is short enough to stay whole, yet it is listed because its case changes.
    EXPECT_EQ(fiche.GridModifie->item(2, 1)->text().toStdString(), "LATINIST");
    EXPECT_TRUE(Visible(fiche.BtnOui));
    EXPECT_TRUE(fiche.BtnOui->isChecked());
    // NON is chosen here but takes effect only while the files are written, which the replaced
    // writer below observes.
    fiche.BtnNon->setChecked(true);
    fiche.BtnSuivantClick();
    // The rooms: "LABO " against "Labo 12" in upper case.
    EXPECT_EQ(fiche.PanelCourant(), "6B");
    EXPECT_EQ(Texte(fiche.NomsModifiesLabel), TraduireCle("FicEtGepNBNomsSallesModifies") + " 1");
    fiche.Button5Click();
    // The choice between OUI and NON concerns groups only, so the same list shown for rooms hides
    // both buttons.
    EXPECT_FALSE(Visible(fiche.BtnOui));
    EXPECT_FALSE(Visible(fiche.BtnNon));
    EXPECT_EQ(fiche.GridModifie->item(0, 0)->text().toStdString(), TraduireCle("FicEtGepNomsSallesDeVok"));
    EXPECT_EQ(fiche.GridModifie->item(1, 0)->text().toStdString(), "Labo 12");
    // Room names keep five characters, so "LABO 12" becomes "LABO " with its space at the end.
    EXPECT_EQ(fiche.GridModifie->item(1, 1)->text().toStdString(), "LABO ");
    fiche.BtnSuivantClick();
    EXPECT_EQ(fiche.Position(), 13);
    // The write follows NON and puts the option back.
    bool pendant = true;
    Installer(OperationsExportGEP().Ecrire, [&](const std::string&) {
        // pendant starts as true, so finding it false afterwards proves both that the writer was
        // called and that the option was off at that moment.
        pendant = OptionsDesGroupesGEP().RenommerGroupesCommeGEP;
        TResultatEVS r;
        r.Reussi = true;
        return r;
    });
    // The first click goes from the choice of destination to the folder, the second writes.
    fiche.BtnSuivantClick();
    fiche.BtnSuivantClick();
    EXPECT_FALSE(pendant);
    EXPECT_TRUE(OptionsDesGroupesGEP().RenommerGroupesCommeGEP);
    OptionsDesGroupesGEP().RenommerGroupesCommeGEP = false;
}

TEST_F(FicEtGepTest, SuffixeEtDossierInitial)
{
    EXPECT_EQ(SuffixeAnneeScolaireGEP(EncodeDate(2025, 9, 1)), "AS25");
    // The suffix takes the last two digits of the date's own year: 31 August 2009 gives "AS09",
    // with its zero kept and no step back to the year before.
    EXPECT_EQ(SuffixeAnneeScolaireGEP(EncodeDate(2009, 8, 31)), "AS09");
    const fs::path racine = dossier / "GEP";
    // The all-digit folder and the nine-character one stand beside the expected "0751234A", the
    // only one of the three that holds an "AS25" folder.
    fs::create_directories(racine / "12345678");
    fs::create_directories(racine / "0751234A" / "AS25");
    fs::create_directories(racine / "0751234BC");
    fs::create_directories(dossier / "memo");
    fs::create_directories(dossier / "sansannee" / "0751234A");
    const std::string r = racine.string() + "/";
    const std::string maison = QDir::homePath().toStdString() + "/";
    struct Cas {
        std::string Memorise, Racine, Attendu;
    };
    // The cases go down the order of preference: a remembered folder that exists, then the
    // establishment's folder for the year, then the root itself when the year is missing, then the
    // home folder when the root does not exist. Each answer ends with a slash, also when the input
    // had none.
    for (const Cas& c : {Cas{(dossier / "memo").string(), r, (dossier / "memo").string() + "/"},
                         Cas{(dossier / "absent").string(), r, r + "0751234A/AS25/"},
                         Cas{"", racine.string(), r + "0751234A/AS25/"},
                         Cas{"", (dossier / "sansannee").string(), (dossier / "sansannee").string() + "/"},
                         Cas{"", (dossier / "nulle").string(), maison}})
        EXPECT_EQ(DossierInitialGEP(c.Memorise, c.Racine, "AS25"), c.Attendu) << c.Memorise << " " << c.Racine;
}

// Choice 4: no medium, or a folder that cannot be entered, stays and writes nothing; "Retour" goes back to 13.
TEST_F(FicEtGepTest, SupportAmovibleEtRetour)
{
    CoursPlace(1, {prof});
    int32_t ecritures = 0;
    Installer(OperationsExportGEP().Ecrire, [&](const std::string&) {
        ++ecritures;
        return TResultatEVS{};
    });
    // The hook reads this variable by reference, so the test can insert the medium between two
    // clicks on the same wizard.
    bool support = false;
    Installer(OperationsExportGEP().SupportPresent, [&](const std::string&) { return support; });
    TEtapeGep fiche;
    fiche.BtnSuivantClick();
    // Choix counts from 0, so index 3 is choice 4.
    fiche.Choix[3]->setChecked(true);
    fiche.BtnSuivantClick();
    EXPECT_EQ(fiche.Position(), 16);
    EXPECT_EQ(fiche.Action(), 6);
    EXPECT_TRUE(Visible(fiche.BtnRetour));
    EXPECT_EQ(fiche.BtnSuivant->Caption().toStdString(), TraduireCle("FicEtGepEcrireLesFichiersDBF"));
    fiche.BtnSuivantClick();
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicEtGepInsererDisquetteDansLecteurA"));
    support = true;
    // With the medium now present the folder is what fails. The first click reported only the
    // medium, so the medium is checked before the folder.
    fiche.Dossier8C->setText(QString::fromStdString((dossier / "absent").string()));
    fiche.BtnSuivantClick();
    ASSERT_EQ(messages.Recus.size(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicEtGepCheminInvalide"));
    EXPECT_EQ(fiche.Position(), 16);
    EXPECT_EQ(ecritures, 0);
    fiche.BtnRetourClick();
    EXPECT_EQ(fiche.Position(), 13);
    EXPECT_FALSE(Visible(fiche.BtnRetour));
    EXPECT_EQ(fiche.BtnSuivant->Caption().toStdString(), TraduireCle("FicEtGepSuivant"));
}

// The real writer: the Y files land in the folder chosen and the end shows it; a folder it cannot write
// keeps the wizard on the folder with the writer's message naming the file.
TEST_F(FicEtGepTest, EcritureDesFichiersEtEchec)
{
    CoursPlace(1, {prof});
    const fs::path ferme = dossier / "ferme";
    fs::create_directories(ferme);
    // The owner may list and enter the folder but not create files in it. The wizard can thus
    // accept the folder, and the failure comes from the writer.
    fs::permissions(ferme, fs::perms::owner_read | fs::perms::owner_exec);
    {
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 14);
        EXPECT_EQ(fiche.Action(), 5);
        fiche.Dossier8A->setText(QString::fromStdString(ferme.string() + "/"));
        // Emptied so that the message looked for below can only come from this attempt.
        messages.Effacer();
        fiche.BtnSuivantClick();
        // Permission bits do not hold back root, so the failure is expected only for another user.
        if (geteuid() != 0) {
            EXPECT_EQ(fiche.Position(), 14);
            EXPECT_TRUE(messages.Contient("Y_GRO.DBF")) << (messages.Recus.empty() ? "" : messages.Textes().front());
        }
        const std::string ecrit = (dossier / "ecrit").string() + "/";
        fs::create_directories(ecrit);
        fiche.Dossier8A->setText(QString::fromStdString(ecrit));
        // The same wizard tries again with the new folder, so a failed write must leave it ready
        // for another attempt.
        fiche.BtnSuivantClick();
        EXPECT_EQ(fiche.Position(), 17);
        EXPECT_EQ(Texte(fiche.ChemRep), ecrit);
        EXPECT_FALSE(Visible(fiche.BtnSuivant));
        EXPECT_FALSE(Visible(fiche.BtnRetour));
        EXPECT_EQ(fiche.BtnFermer->Caption().toStdString(), TraduireCle("FicEtGepTerminer"));
        // The assistant mode ends once the files are written, while the wizard is still on screen.
        EXPECT_FALSE(EtatAssistantGEP().ModeAssistantGEP);
        std::vector<std::string> fichiers;
        for (const auto& e : fs::directory_iterator(ecrit))
            fichiers.push_back(e.path().filename().string());
        // The order of a directory iteration is unspecified, so the names are sorted before
        // comparing. The eight names match the "8 fichiers" announced in the introduction.
        std::sort(fichiers.begin(), fichiers.end());
        EXPECT_EQ(fichiers, (std::vector<std::string>{"Y_ALT.DBF", "Y_COU.DBF", "Y_GPD.DBF", "Y_GRO.DBF", "Y_MEN.DBF",
                                                      "Y_PPD.DBF", "Y_SAL.DBF", "Y_VSD.DBF"}));
        fiche.BtnFermerClick();
        EXPECT_TRUE(fiche.Ferme());
    }
    // Gives the owner full rights back before the temporary folder goes with the fixture.
    fs::permissions(ferme, fs::perms::owner_all);
    EXPECT_EQ(preparations, 1);
    EXPECT_FALSE(EtatAssistantGEP().AssistantGEPOuvert);
}

// The File menu's command reaches the wizard through the shell's hooks.
// In a base of several periods the courses to correct are extracted over the whole year, which is displayed
// afterwards; the course selection is put back and the preparation of the courses ended when the wizard closes.
TEST_F(FicEtGepTest, ExtractionSurLAnneeComplete)
{
    ASSERT_TRUE(CreerPeriode("Année", S::Toutes(), 0));
    ASSERT_TRUE(CreerPeriode("Premier trimestre", S::DeA(1, 12), 0));
    const uint32_t trimestre = IdentDePeriode(XiNumeroCourant(cadre::Handle(TablePeriode)));
    // The display starts on the first term, weeks 1 to 12, so the move to the whole year checked
    // below is a real change.
    Installer(PeriodeChoisie(), trimestre);
    Installer(SemainesCourantes(), S::DeA(1, 12));
    const uint32_t aucun = CoursPlace(3, {});
    const uint32_t simple = CoursPlace(1, {prof});
    // An extracted course in the displayed weeks stays in the selection without a grid shown.
    ExtraireCours(aucun, true);
    CalculerCoursDansDomaine();
    // The selection is put in place after the courses of the domain have been worked out, and it
    // must come back as it is here once the wizard has closed.
    RestaurerSelectionCours({aucun}, &ContexteCoursCourant());
    // The preparation is already under way when the wizard opens. Preparing again does not hold
    // the weekly timetable a second time, so the wizard's single end brings the level checked at
    // the bottom back to 0.
    PreparerCoursPourGEP(0, false);
    {
        TEtapeGep fiche;
        fiche.BtnSuivantClick();
        ASSERT_EQ(fiche.PanelCourant(), "2B");
        fiche.BtnSuivantClick();
        EXPECT_TRUE(fiche.Ferme());
    }
    EXPECT_EQ(PeriodeChoisie(), IdentPeriodeAnneeComplete());
    EXPECT_EQ(SemainesCourantes(), S::Toutes());
    EXPECT_TRUE(CoursExtrait(aucun));
    EXPECT_FALSE(CoursExtrait(simple));
    std::vector<uint32_t> selection;
    SauverSelectionCours(selection);
    // SauverSelectionCours fills the list from the current selection, so this compares it with
    // what was put in before the wizard.
    EXPECT_EQ(selection, std::vector<uint32_t>{aucun});
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

TEST_F(FicEtGepTest, CrochetsDuMenuRemplis)
{
    const auto& c = CrochetsDesCommandesEchanges();
    // An empty hook would throw when called, so both are checked to be filled first.
    ASSERT_TRUE(c.CorrespondancesGEPEtablies);
    ASSERT_TRUE(c.ExecuterAssistantExportGEP);
    EXPECT_TRUE(c.CorrespondancesGEPEtablies());
    // With a date of 0 the correspondences no longer count as established, although the links made
    // in SetUp are still in the base.
    ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(0));
    EXPECT_FALSE(c.CorrespondancesGEPEtablies());
}

} // namespace fic_et_gep_test
