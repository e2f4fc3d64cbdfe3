// The EDT_STS file written from the export tables of the exchange. The tables are filled by the test: the builders
// of individuals, divisions, groups and services (which make these articles from the base) are not built yet.

#include "exchange/sts/EcrivainSTS.h"

#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/TablesSTS.h"
#include "framework/base/DateUtils.h"
#include "framework/files/UtilitaireXML.h"
#include "platform/Installation.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/RegistreDeTest.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "support/UtilisateurOrdinaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::LireFichier;

// Fixture for the tests that write an EDT_STS file. It keeps a freshly created base and an
// exchange whose tables are open but empty; a test fills them through Ajouter, writes them through
// Ecrire and turns the result into text with Statut. The tests compare that text and the bytes of
// the file, so a failure shows its message directly.
class EcrivainSTS : public ::testing::Test {
protected:
    void SetUp() override
    {
        garde = std::make_unique<vok::test::GardeEmplacementBase>(7);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Echange.Mode = 9;
        Echange.OuvrirTables();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the exchange lets go of its tables while the guard made first
        // in SetUp still exists.
        Echange.LibererTables();
        garde.reset();
    }

    // Adds one article of the given kind and returns its number. The table found for the kind
    // tells which article class to create, then remplir sets the fields by index. The returned
    // number is what other articles store to refer to this one, so a referenced article has to be
    // added before those that point to it. An error from the addition fails the test and is
    // deleted here.
    int32_t Ajouter(TGenreArticle genre, const std::function<void(TArticle&)>& remplir)
    {
        TTableImportExport* table = Echange.TableDuGenre(genre);
        EXPECT_NE(table, nullptr);
        TArticle* a = TArticle::ObtenirArticle(table->ClasseArticle(), nullptr, PositionAucune);
        remplir(*a);
        TErreurStatut* erreur = nullptr;
        const int32_t numero = AjouterArticleSTS(*table, *a, erreur);
        EXPECT_EQ(erreur, nullptr);
        delete erreur;
        return numero;
    }
    static std::function<void(TArticle&)> Texte(int32_t champ, std::string texte)
    {
        // The captures are copies, because the returned function runs later, inside Ajouter, when
        // the parameters of Texte no longer exist.
        return [=](TArticle& a) { a.SetString(champ, texte); };
    }
    // Stored durations are fractions of a day, so 1.5 hours becomes 1.5 / 24 = 0.0625. The file
    // shows hours again: "1.5" in HEURES.
    static TypeDureeStockee Heures(double h) { return TypeDureeStockee(h / 24.0); }

    // Two classes, a group of both, three teachers (one of them local, which the individuals leave out, as
    // they leave out 1004, which has neither ARE nor indemnity), a co-taught service, an alternation Q1 of two weeks, an ARE and an indemnity.
    void RemplirPetiteBase()
    {
        Ajouter(AR_UAJ, Texte(0, "0750001A"));
        Ajouter(AR_ANNEE_SCOLAIRE, [](TArticle& a) { a.SetCardinal(0, 2026); });
        for (const uint32_t jour : {1u, 2u})
            Ajouter(AR_HORAIRE, [&](TArticle& a) {
                a.SetCardinal(0, jour);
                a.SetString(1, "0800");
                a.SetString(2, jour == 1 ? "1700" : "1200");
            });
        // Field 2 is left unset on purpose of the expected file: LIBELLE_LONG is not optional, so
        // it appears there as an element with empty text instead of being left out.
        const int32_t q1 = Ajouter(AR_ALTERNANCE, [](TArticle& a) {
            a.SetString(0, "Q1");
            a.SetString(1, "Q1");
        });
        // Added out of order: the weeks come by date.
        for (const double date : {EncodeDate(2026, 9, 13), EncodeDate(2026, 8, 30)})
            Ajouter(AR_SEMAINE, [&](TArticle& a) {
                // Field 0 ties the week to its alternation and is not written itself. It decides
                // under which ALTERNANCE the DATE_DEBUT_SEMAINE element, taken from field 1, is
                // placed.
                a.SetCardinal(0, uint32_t(q1));
                a.SetTDateTime(1, date);
            });
        const int32_t matiere = Ajouter(AR_MATIERE, Texte(0, "030201"));
        const int32_t modalite = Ajouter(AR_MOD_COURS, Texte(0, "CG"));
        const int32_t ahe = Ajouter(AR_TYPE_AHE, Texte(0, "AHE"));
        const int32_t mef = Ajouter(AR_MEFSTAT4, Texte(0, "2111"));
        const int32_t contrat = Ajouter(AR_CONTRAT, Texte(0, "7"));
        std::vector<int32_t> individus;
        // The vector keeps the article numbers in this order, so individus[0] is 1001,
        // individus[1] is 1002 and individus[2] is the local 1003. The number 1001 is only the ID
        // field; references use the article number. Being absent from INDIVIDUS does not remove
        // 1003 from the services: it still appears there as an ENSEIGNANT.
        for (const auto& individu : std::vector<std::pair<std::string, int32_t>>{{"EPP", 1001}, {"EPP", 1002}, {"LOCAL", 1003}, {"EPP", 1004}})
            individus.push_back(Ajouter(AR_INDIVIDU, [&](TArticle& a) {
                a.SetString(0, individu.first);
                a.SetInteger(1, individu.second);
                // No function (0): staff that the export keeps.
                a.SetCardinal(9, 0);
            }));
        const int32_t d3a = Ajouter(AR_DIVISION, Texte(0, "3A"));
        const int32_t d3b = Ajouter(AR_DIVISION, Texte(0, "3B"));
        Ajouter(AR_ARE, [&](TArticle& a) {
            a.SetCardinal(0, uint32_t(individus[0]));
            a.SetCardinal(1, uint32_t(ahe));
            dynamic_cast<TArticleImportExport&>(a).SetDuree(2, Heures(1.5));
        });
        // The indemnity refers to the division and to the MEFSTAT4 article by number, and the file
        // shows their codes instead, "3A" and "2111". With the ARE given to 1001, each of the two
        // exported individuals has one filled grouping and one empty one.
        Ajouter(AR_INDEMNITE, [&](TArticle& a) {
            a.SetCardinal(0, uint32_t(individus[1]));
            a.SetCardinal(1, uint32_t(d3a));
            a.SetCardinal(2, uint32_t(mef));
        });
        // A group of both classes, 120 pupils and no contract; a second group under a contract.
        const int32_t g1 = Ajouter(AR_GROUPE, [](TArticle& a) {
            a.SetString(0, "3AB");
            a.SetString(1, "3A B");
            // 120 goes beyond the two digits of the written head count and comes out as 99. The
            // maximum (field 4) stays unset and is written 0, while the contract (field 5) stays
            // unset and its optional element disappears.
            a.SetCardinal(2, 120);
        });
        Ajouter(AR_GROUPE, [&](TArticle& a) {
            a.SetString(0, "LAT");
            a.SetCardinal(2, 25);
            a.SetCardinal(5, uint32_t(contrat));
        });
        // 3B is added before 3A, yet the expected file lists 3A first, so the writer cannot simply
        // follow the order of addition.
        for (const auto& membre : std::vector<std::pair<int32_t, uint32_t>>{{d3b, 14}, {d3a, 12}})
            Ajouter(AR_DIVISION_APPARTENANCE, [&](TArticle& a) {
                a.SetCardinal(0, uint32_t(membre.first));
                a.SetCardinal(1, uint32_t(g1));
                a.SetCardinal(2, membre.second);
            });
        // Field 2 holds the number of a division or of a group, and the flag in field 3 says which
        // of the two tables that number belongs to. Passing the wrong flag would attach the
        // service to another structure. A duration of 0, as for the group's service, is written as
        // an empty HEURES_STRUCTURE and not as "0".
        const auto service = [&](int32_t structure, bool groupe, double heures, bool coEns) {
            return Ajouter(AR_SERVICE, [&](TArticle& a) {
                a.SetCardinal(0, uint32_t(matiere));
                a.SetCardinal(1, uint32_t(modalite));
                a.SetCardinal(2, uint32_t(structure));
                a.SetBooleen(3, groupe);
                dynamic_cast<TArticleImportExport&>(a).SetDuree(4, Heures(heures));
                a.SetBooleen(5, coEns);
            });
        };
        const int32_t s3a = service(d3a, false, 3.5, false);
        const int32_t sg1 = service(g1, true, 0, true);
        // The individual is given by article number, while the file shows its ID, as with
        // individus[0] and ID="1001". The rate is optional in the file: 1 leaves TAUX_PONDERATION
        // out and 1.5 writes it.
        const auto enseignant = [&](int32_t s, const std::string& type, int32_t individu, double heures, double taux) {
            return Ajouter(AR_ENSEIGNANT, [&](TArticle& a) {
                a.SetCardinal(0, uint32_t(s));
                a.SetString(1, type);
                a.SetCardinal(2, uint32_t(individu));
                dynamic_cast<TArticleImportExport&>(a).SetDuree(3, Heures(heures));
                a.SetDouble(4, taux);
            });
        };
        const int32_t e1 = enseignant(s3a, "EPP", individus[0], 3.5, 1);
        const int32_t e2 = enseignant(sg1, "EPP", individus[1], 2, 1.5);
        // Its number is not kept because no course is attached to it: this is the teacher whose
        // COURS_RATTACHES must be missing from the file.
        enseignant(sg1, "LOCAL", individus[2], 2, 1);
        // The start and the duration are texts already in hours and minutes, such as "0130" for an
        // hour and a half, and go to the file unchanged. Fields 5 and 6 are never set, so the
        // optional subject and room elements do not appear.
        const auto cours = [&](int32_t e, uint32_t jour, const std::string& debut, const std::string& duree) {
            Ajouter(AR_COURS, [&](TArticle& a) {
                a.SetCardinal(0, uint32_t(e));
                a.SetCardinal(1, uint32_t(q1));
                a.SetCardinal(2, jour);
                a.SetString(3, debut);
                a.SetString(4, duree);
            });
        };
        // Day 2 is added before day 1 for the same teacher; the expected file has them the other
        // way round, which checks the sorting of courses.
        cours(e1, 2, "1000", "0200");
        cours(e1, 1, "0800", "0130");
        cours(e2, 3, "1400", "0200");
    }

    // Creates only the root element; the tree below it is not built by hand, since
    // TXMLWriter::Ecrire takes care of it. A new root for each call keeps one attempt from leaving
    // anything in the next. The caller owns the returned error, null when the writing succeeded,
    // and normally hands it straight to Statut.
    TErreurStatut* Ecrire(const std::string& fichier)
    {
        TXMLWriter racine(Echange, nullptr, "EDT_STS");
        return racine.Ecrire(fichier);
    }
    // Takes ownership of the error and deletes it, so a pointer may be passed here only once. Null
    // gives "aucune"; otherwise the status comes before the message, as in "132 Erreur d'ecriture
    // du fichier ...".
    static std::string Statut(TErreurStatut* e)
    {
        std::unique_ptr<TErreurStatut> garde(e);
        return e == nullptr ? std::string("aucune") : std::to_string(e->Statut) + " " + e->Message;
    }

    // Held by pointer because its life runs from SetUp to TearDown and not over the whole life of
    // the fixture object.
    std::unique_ptr<vok::test::GardeEmplacementBase> garde;
    TImportExport Echange;
    DossierTemporaire Dossier{"ecrivain-sts"};
};

// The elements of the file with their parent, nature and kind of articles, and the fields each article writes
// (name, field, attribute, optional), as the ministry's format lays them out.
TEST_F(EcrivainSTS, TheWriterTreeFollowsTheFileLayout)
{
    // One expected element. The last boolean of a field means optional, the reverse of the
    // Obligatoire member it is compared with. Champs is a vector, so the order of the fields
    // counts too.
    struct Element {
        std::string Nom;
        std::vector<std::string> Parents;
        uint8_t Nature;
        uint8_t Genre;
        std::vector<std::tuple<std::string, int32_t, bool, bool>> Champs;
    };
    const std::vector<Element> attendus = {
        {"EDT_STS", {}, 1, 0, {}},
        {"PARAMETRES", {"EDT_STS"}, 4, 0, {}},
        {"UAJ", {"PARAMETRES"}, 6, AR_UAJ, {{"UAJ", 0, false, false}}},
        {"ANNEE_SCOLAIRE", {"PARAMETRES"}, 6, AR_ANNEE_SCOLAIRE, {{"ANNEE_SCOLAIRE", 0, false, false}}},
        {"APPLICATION_SOURCE", {"PARAMETRES"}, 8, 0, {}},
        {"DONNEES", {"EDT_STS"}, 4, 0, {}},
        {"HORAIRES", {"DONNEES"}, 4, 0, {}},
        {"HORAIRE", {"HORAIRES"}, 3, AR_HORAIRE,
         {{"JOUR", 0, true, true}, {"DEBUT_COURS", 1, false, false}, {"FIN_COURS", 2, false, false}}},
        {"ALTERNANCES", {"DONNEES"}, 4, 0, {}},
        {"ALTERNANCE", {"ALTERNANCES"}, 3, AR_ALTERNANCE,
         {{"CODE", 0, true, true}, {"LIBELLE_COURT", 1, false, false}, {"LIBELLE_LONG", 2, false, false}}},
        {"SEMAINES", {"ALTERNANCE"}, 4, 0, {}},
        {"DATE_DEBUT_SEMAINE", {"SEMAINES"}, 6, AR_SEMAINE, {{"DATE_DEBUT_SEMAINE", 1, false, false}}},
        {"INDIVIDUS", {"DONNEES"}, 4, 0, {}},
        {"INDIVIDU", {"INDIVIDUS"}, 3, AR_INDIVIDU, {{"ID", 1, true, true}}},
        {"INDEMNITES", {"INDIVIDU"}, 4, 0, {}},
        {"INDEMNITE", {"INDEMNITES"}, 3, AR_INDEMNITE, {{"CODE_STRUCTURE", 1, false, false}, {"MEFSTAT4", 2, false, false}}},
        {"ARES", {"INDIVIDU"}, 4, 0, {}},
        {"ARE", {"ARES"}, 3, AR_ARE, {{"CODE_ARE", 1, false, false}, {"HEURES", 2, false, false}}},
        {"STRUCTURE", {"DONNEES"}, 4, 0, {}},
        {"DIVISIONS", {"STRUCTURE"}, 4, 0, {}},
        {"DIVISION", {"DIVISIONS"}, 3, AR_DIVISION, {{"CODE", 0, true, true}}},
        {"SERVICES", {"DIVISION", "GROUPE"}, 4, 0, {}},
        {"GROUPES", {"STRUCTURE"}, 4, 0, {}},
        {"GROUPE", {"GROUPES"}, 3, AR_GROUPE,
         {{"CODE", 0, true, true},
          {"LIBELLE_LONG", 1, false, false},
          {"EFFECTIF_PREVU", 2, false, false},
          {"EFFECTIF_MAX_EDT", 4, false, false},
          {"CODE_CONTRAT", 5, false, true}}},
        {"DIVISIONS_APPARTENANCE", {"GROUPE"}, 4, 0, {}},
        {"DIVISION_APPARTENANCE", {"DIVISIONS_APPARTENANCE"}, 3, AR_DIVISION_APPARTENANCE,
         {{"CODE", 0, true, true}, {"EFFECTIF_PREVU", 2, false, false}}},
        {"SERVICE", {"SERVICES"}, 3, AR_SERVICE,
         {{"CODE_MATIERE", 0, true, true},
          {"CODE_MOD_COURS", 1, true, true},
          {"HEURES_STRUCTURE", 4, false, false},
          {"CO_ENS", 5, false, false}}},
        {"ENSEIGNANTS", {"SERVICE"}, 4, 0, {}},
        {"ENSEIGNANT", {"ENSEIGNANTS"}, 3, AR_ENSEIGNANT,
         {{"TYPE", 1, true, true}, {"ID", 2, true, true}, {"HEURES_AGENT", 3, false, false}, {"TAUX_PONDERATION", 4, false, true}}},
        {"COURS_RATTACHES", {"ENSEIGNANT"}, 4, 0, {}},
        {"COURS", {"COURS_RATTACHES"}, 3, AR_COURS,
         {{"CODE_ALTERNANCE", 1, false, false},
          {"JOUR", 2, false, false},
          {"HEURE_DEBUT", 3, false, false},
          {"DUREE", 4, false, false},
          {"CODE_MATIERE_ETABLISSEMENT", 5, false, true},
          {"CODE_SALLE", 6, false, true}}},
    };
    // Builds the tree directly, without writing a file, so that the layout is checked apart from
    // any article.
    TXMLWriter racine(Echange, nullptr, "EDT_STS");
    TStructureExportSTSWeb(Echange).Construire(racine);
    EXPECT_EQ(StructureEDTSTS().size(), 32u);

    // Indexes the writers by tag name. SERVICES is reached twice, through DIVISION and through
    // GROUPE, and must be one shared writer: two separate ones would overwrite each other here,
    // and the survivor would fail the check for two parents.
    std::map<std::string, const TXMLWriter*> vus;
    // Declared as std::function and captured by reference because the lambda calls itself; with
    // auto it could not name itself.
    std::function<void(const TXMLWriter&)> parcourir = [&](const TXMLWriter& e) {
        vus[e.NomBalise] = &e;
        for (const TXMLWriter* f : e.Enfants)
            parcourir(*f);
    };
    parcourir(racine);
    // Equal sizes, together with each expected name being found below, mean that the tree has no
    // element beyond those listed.
    ASSERT_EQ(vus.size(), attendus.size());
    for (const Element& a : attendus) {
        SCOPED_TRACE(a.Nom);
        // Stops before the subscript below, which would insert a null pointer for an unknown name
        // and then dereference it.
        ASSERT_TRUE(vus.count(a.Nom));
        const TXMLWriter& e = *vus[a.Nom];
        std::vector<std::string> parents;
        for (const TXMLWriter* p : e.Parents)
            parents.push_back(p->NomBalise);
        EXPECT_EQ(parents, a.Parents);
        EXPECT_EQ(e.Nature, a.Nature);
        EXPECT_EQ(e.Genre, a.Genre);
        std::vector<std::tuple<std::string, int32_t, bool, bool>> champs;
        for (const auto& c : e.Champs)
            champs.emplace_back(c.NomBalise, c.NumeroChamp, c.EnAttribut, !c.Obligatoire);
        EXPECT_EQ(champs, a.Champs);
        // COURS_RATTACHES alone disappears when it has no content. The other groupings stay as
        // empty elements, such as <SERVICES/> under 3B or <ARES/> under 1002.
        EXPECT_EQ(e.SupprimerSiVide, a.Nom == "COURS_RATTACHES");
    }
    EXPECT_EQ(vus["APPLICATION_SOURCE"]->TexteConstant, "EDITEUR_PRIVE");
    // Children in the order of the file.
    std::vector<std::string> sousGroupe;
    // The comparison of parents says nothing about the order of siblings, so it is checked here
    // for GROUPE, where the memberships must come before the services.
    for (const TXMLWriter* f : vus["GROUPE"]->Enfants)
        sousGroupe.push_back(f->NomBalise);
    EXPECT_EQ(sousGroupe, (std::vector<std::string>{"DIVISIONS_APPARTENANCE", "SERVICES"}));
}

// Compared byte for byte, so indentation, line ends and the final newline are part of the
// expectation. An empty grouping is written <ARES/>, while a field with empty text keeps both
// tags, as <LIBELLE_LONG></LIBELLE_LONG>. The text is pure ASCII, whose bytes are the same in
// ISO-8859-15 as in this source, which is why no conversion is needed before comparing.
const char* const FichierAttendu = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<EDT_STS>
  <PARAMETRES>
    <UAJ>0750001A</UAJ>
    <ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE>
    <APPLICATION_SOURCE>EDITEUR_PRIVE</APPLICATION_SOURCE>
  </PARAMETRES>
  <DONNEES>
    <HORAIRES>
      <HORAIRE JOUR="1">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1700</FIN_COURS>
      </HORAIRE>
      <HORAIRE JOUR="2">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1200</FIN_COURS>
      </HORAIRE>
    </HORAIRES>
    <ALTERNANCES>
      <ALTERNANCE CODE="Q1">
        <LIBELLE_COURT>Q1</LIBELLE_COURT>
        <LIBELLE_LONG></LIBELLE_LONG>
        <SEMAINES>
          <DATE_DEBUT_SEMAINE>2026-08-30</DATE_DEBUT_SEMAINE>
          <DATE_DEBUT_SEMAINE>2026-09-13</DATE_DEBUT_SEMAINE>
        </SEMAINES>
      </ALTERNANCE>
    </ALTERNANCES>
    <INDIVIDUS>
      <INDIVIDU ID="1001">
        <INDEMNITES/>
        <ARES>
          <ARE>
            <CODE_ARE>AHE</CODE_ARE>
            <HEURES>1.5</HEURES>
          </ARE>
        </ARES>
      </INDIVIDU>
      <INDIVIDU ID="1002">
        <INDEMNITES>
          <INDEMNITE>
            <CODE_STRUCTURE>3A</CODE_STRUCTURE>
            <MEFSTAT4>2111</MEFSTAT4>
          </INDEMNITE>
        </INDEMNITES>
        <ARES/>
      </INDIVIDU>
    </INDIVIDUS>
    <STRUCTURE>
      <DIVISIONS>
        <DIVISION CODE="3A">
          <SERVICES>
            <SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG">
              <HEURES_STRUCTURE>3.5</HEURES_STRUCTURE>
              <CO_ENS>false</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="EPP" ID="1001">
                  <HEURES_AGENT>3.5</HEURES_AGENT>
                  <COURS_RATTACHES>
                    <COURS>
                      <CODE_ALTERNANCE>Q1</CODE_ALTERNANCE>
                      <JOUR>1</JOUR>
                      <HEURE_DEBUT>0800</HEURE_DEBUT>
                      <DUREE>0130</DUREE>
                    </COURS>
                    <COURS>
                      <CODE_ALTERNANCE>Q1</CODE_ALTERNANCE>
                      <JOUR>2</JOUR>
                      <HEURE_DEBUT>1000</HEURE_DEBUT>
                      <DUREE>0200</DUREE>
                    </COURS>
                  </COURS_RATTACHES>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        </DIVISION>
        <DIVISION CODE="3B">
          <SERVICES/>
        </DIVISION>
      </DIVISIONS>
      <GROUPES>
        <GROUPE CODE="3AB">
          <LIBELLE_LONG>3A B</LIBELLE_LONG>
          <EFFECTIF_PREVU>99</EFFECTIF_PREVU>
          <EFFECTIF_MAX_EDT>0</EFFECTIF_MAX_EDT>
          <DIVISIONS_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3A">
              <EFFECTIF_PREVU>12</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3B">
              <EFFECTIF_PREVU>14</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
          </DIVISIONS_APPARTENANCE>
          <SERVICES>
            <SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG">
              <HEURES_STRUCTURE></HEURES_STRUCTURE>
              <CO_ENS>true</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="EPP" ID="1002">
                  <HEURES_AGENT>2</HEURES_AGENT>
                  <TAUX_PONDERATION>1.5</TAUX_PONDERATION>
                  <COURS_RATTACHES>
                    <COURS>
                      <CODE_ALTERNANCE>Q1</CODE_ALTERNANCE>
                      <JOUR>3</JOUR>
                      <HEURE_DEBUT>1400</HEURE_DEBUT>
                      <DUREE>0200</DUREE>
                    </COURS>
                  </COURS_RATTACHES>
                </ENSEIGNANT>
                <ENSEIGNANT TYPE="LOCAL" ID="1003">
                  <HEURES_AGENT>2</HEURES_AGENT>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        </GROUPE>
        <GROUPE CODE="LAT">
          <LIBELLE_LONG></LIBELLE_LONG>
          <EFFECTIF_PREVU>25</EFFECTIF_PREVU>
          <EFFECTIF_MAX_EDT>0</EFFECTIF_MAX_EDT>
          <CODE_CONTRAT>7</CODE_CONTRAT>
          <DIVISIONS_APPARTENANCE/>
          <SERVICES/>
        </GROUPE>
      </GROUPES>
    </STRUCTURE>
  </DONNEES>
</EDT_STS>
)";

// The whole file of a small base, node for node: head count 120 written 99, a group without contract and a
// teacher at rate 1 without their optional elements, a service of 0 h with an empty HEURES_STRUCTURE, a teacher
// without course without COURS_RATTACHES, every DIVISION, GROUPE and ALTERNANCE with their groupings.
TEST_F(EcrivainSTS, ASmallBaseGivesTheExpectedFile)
{
    RemplirPetiteBase();
    const std::string fichier = Dossier.Fichier("VOK_vers_STS_0750001A_2026.xml");
    ASSERT_EQ(Statut(Ecrire(fichier)), "aucune");
    EXPECT_EQ(LireFichier(fichier), FichierAttendu);

    // Well-formed, and valid against a trimmed schema of the format.
    const fs::path donnees = Dossier / "data";
    fs::create_directories(donnees / "schema");
    // The schema fixes the order of the main blocks, the constant source text and the integer ID
    // of each individual. Where it uses xs:any with "skip", the content is not examined, only its
    // count: at most two indemnities per individual, for instance. Details inside services and
    // groups are therefore covered by the byte comparison above and not by this validation.
    EcrireFichier(donnees / "schema" / "edt_sts.xsd", R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="EDT_STS">
    <xs:complexType><xs:sequence>
      <xs:element name="PARAMETRES"><xs:complexType><xs:sequence>
        <xs:element name="UAJ" type="xs:string"/>
        <xs:element name="ANNEE_SCOLAIRE" type="xs:integer"/>
        <xs:element name="APPLICATION_SOURCE" type="xs:string" fixed="EDITEUR_PRIVE"/>
      </xs:sequence></xs:complexType></xs:element>
      <xs:element name="DONNEES"><xs:complexType><xs:sequence>
        <xs:element name="HORAIRES"><xs:complexType><xs:sequence>
          <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
        <xs:element name="ALTERNANCES"><xs:complexType><xs:sequence>
          <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
        <xs:element name="INDIVIDUS"><xs:complexType><xs:sequence>
          <xs:element name="INDIVIDU" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
            <xs:element name="INDEMNITES"><xs:complexType><xs:sequence>
              <xs:any processContents="skip" minOccurs="0" maxOccurs="2"/></xs:sequence></xs:complexType></xs:element>
            <xs:element name="ARES"><xs:complexType><xs:sequence>
              <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
          </xs:sequence><xs:attribute name="ID" type="xs:integer" use="required"/></xs:complexType></xs:element>
        </xs:sequence></xs:complexType></xs:element>
        <xs:element name="STRUCTURE"><xs:complexType><xs:sequence>
          <xs:element name="DIVISIONS"><xs:complexType><xs:sequence>
            <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
          <xs:element name="GROUPES"><xs:complexType><xs:sequence>
            <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
        </xs:sequence></xs:complexType></xs:element>
      </xs:sequence></xs:complexType></xs:element>
    </xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>
)");
    // VOK_DATA_DIR is about to point at the test's own folder, which has only a schema, so the
    // real "lang" folder is linked into it. The link needs an absolute target, since a relative
    // one would be resolved from the folder holding the link. The installation's folder is asked
    // for before the variable changes.
    fs::create_directory_symlink(fs::absolute(DossierDonneesInstallation()) / "lang", donnees / "lang");
    vok::test::GardeVariable donneesDeTest("VOK_DATA_DIR", donnees.string());
    TDocumentXML document;
    // Loading checks that the file is well-formed; it must succeed before validation, which works
    // on the loaded document.
    ASSERT_EQ(Statut(TUtilitaireXML::ChargerDocument(fichier, document)), "aucune");
    EXPECT_EQ(Statut(TUtilitaireXML::ValiderDocument(document, (donnees / "schema" / "edt_sts.xsd").string())), "aucune");
}

// "€" is a Latin-9 byte, a character outside Latin-9 a character reference.
TEST_F(EcrivainSTS, TextsAreWrittenInLatin9)
{
    Ajouter(AR_UAJ, Texte(0, "€ł"));
    const std::string fichier = Dossier.Fichier("latin9.xml");
    ASSERT_EQ(Statut(Ecrire(fichier)), "aucune");
    // In ISO-8859-15 the euro sign is the single byte A4. The letter "ł" is U+0142, which that
    // encoding lacks, and hexadecimal 142 is 322 in decimal, hence the reference &#322;. The
    // escape \xA4 ends at "&", which is no hexadecimal digit.
    EXPECT_NE(LireFichier(fichier).find("<UAJ>\xA4&#322;</UAJ>"), std::string::npos) << LireFichier(fichier);
}

// A table the driver did not open, a reference to a missing article and an unwritable folder stop the writing;
// the file written before stays as it was.
TEST_F(EcrivainSTS, AFailureWritesNothingAndKeepsThePreviousFile)
{
    RemplirPetiteBase();
    const std::string fichier = Dossier.Fichier("export.xml");
    // Any content unlike an export will do: finding it again after each failure proves that the
    // target was neither truncated nor replaced.
    EcrireFichier(fichier, "précédent");

    {
        SCOPED_TRACE("table not opened");
        // Takes the course table away after the base is filled, so that only the opening is at
        // fault. The message must name the missing kind, and it must start with its status: rfind
        // with position 0 is a test of the prefix.
        Echange.Tables.erase(std::remove_if(Echange.Tables.begin(), Echange.Tables.end(),
                                            [](const auto& t) { return t->Genre() == AR_COURS; }),
                             Echange.Tables.end());
        const std::string e = Statut(Ecrire(fichier));
        EXPECT_EQ(e.rfind("68 Table non chargée", 0), 0u) << e;
        EXPECT_NE(e.find("COURS"), std::string::npos) << e;
        EXPECT_EQ(LireFichier(fichier), "précédent");
    }
    {
        SCOPED_TRACE("missing article");
        // The previous block left the exchange without its course table. Freeing and reopening
        // gives a complete set of empty tables, so filling again does not double the articles.
        Echange.LibererTables();
        Echange.OuvrirTables();
        RemplirPetiteBase();
        // A service whose subject is no article.
        Ajouter(AR_SERVICE, [](TArticle& a) {
            // The small base holds a single subject, so 77 refers to nothing. The message has to
            // give both the missing article's number and kind and the element being written,
            // CODE_MATIERE, so that the wrong reference can be traced.
            a.SetCardinal(0, 77);
            a.SetCardinal(2, 2);
        });
        const std::string e = Statut(Ecrire(fichier));
        EXPECT_NE(e.find("L'article numero 77 de type AR_MATIERE n'existe pas"), std::string::npos) << e;
        EXPECT_NE(e.find("CODE_MATIERE"), std::string::npos) << e;
        EXPECT_EQ(LireFichier(fichier), "précédent");
    }
    {
        SCOPED_TRACE("unwritable folder");
        // Reopened once more to drop the service with the missing subject, whose error would
        // otherwise be met instead of the one about the folder.
        Echange.LibererTables();
        Echange.OuvrirTables();
        RemplirPetiteBase();
        // Everyone may read and enter the folder, but only its owner may create files in it. The
        // writing below runs as an ordinary user because root is not stopped by these permissions.
        fs::permissions(Dossier.Chemin(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
        // Statut is called inside the lambda, so what comes back is a plain text and not a pointer
        // to an error. An empty text can only mean that the lambda's result was not obtained,
        // since Statut gives at least "aucune".
        const std::string recu = vok::test::CommeUtilisateurOrdinaire([&] { return Statut(Ecrire(fichier)); });
        if (recu.empty())
            GTEST_SKIP() << "l'utilisateur ordinaire n'est pas disponible";
        EXPECT_EQ(recu, "132 Erreur d'ecriture du fichier " + fichier);
        EXPECT_EQ(LireFichier(fichier), "précédent");
    }
}

// A name built from outside data never takes the file out of its folder.
TEST_F(EcrivainSTS, AnExportPathWhoseNameLeavesItsFolderIsRefused)
{
    // The refused names are, in order: none at all after the last slash, the parent folder, two
    // dots in the middle of a name, and a backslash.
    for (const std::string& chemin : {std::string("/tmp/x/"), std::string("/tmp/x/.."), std::string("/tmp/x/a..xml"),
                                     std::string("/tmp/x/a\\b.xml")}) {
        SCOPED_TRACE(chemin);
        EXPECT_FALSE(CheminExportSTSAdmis(chemin));
        // Ecrire refuses the path by itself, even when its caller has not asked
        // CheminExportSTSAdmis first. The status 132 is shared with the unwritable folder, so the
        // start of the message is what tells the two apart.
        const std::string e = Statut(Ecrire(chemin));
        EXPECT_EQ(e.rfind("132 Le fichier d'exportation", 0), 0u) << e;
    }
    EXPECT_TRUE(CheminExportSTSAdmis(Dossier.Fichier("VOK_vers_STS_0750001A_2026.xml")));
}

// The export of the driver builds the articles of the base, writes them, frees its tables and remembers the
// file's folder for the establishment; a refused file leaves nothing remembered.
TEST_F(EcrivainSTS, TheExportWritesTheBaseAndRemembersTheFolder)
{
    // Put in place before the export, which stores the folder as a session value that is read back
    // at the end of the test.
    vok::test::RegistreDeTest registre(Dossier / "registre.conf");
    // The school year is written as the year of this start date: 31 August 2026 gives 2026 in
    // ANNEE_SCOLAIRE.
    InfosBase().DateDebutAnnee = EncodeDate(2026, 8, 31);
    // The change of number below applies to the current establishment, so the default one has to
    // be found first.
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0750001A"));
    // Drops the tables opened by SetUp, because Exporter is to open, fill and free its own.
    Echange.LibererTables();

    const std::string fichier = Dossier.Fichier("VOK_vers_STS_0750001A_2026.xml");
    ASSERT_EQ(Statut(Echange.Exporter(fichier, "0750001A")), "aucune");
    EXPECT_TRUE(Echange.Tables.empty());
    const std::string texte = LireFichier(fichier);
    EXPECT_NE(texte.find("<UAJ>0750001A</UAJ>"), std::string::npos) << texte;
    EXPECT_NE(texte.find("<ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE>"), std::string::npos) << texte;
    EXPECT_NE(texte.find("<APPLICATION_SOURCE>EDITEUR_PRIVE</APPLICATION_SOURCE>"), std::string::npos) << texte;
    // The value is kept under a key ending with the establishment's number, and the folder is
    // stored with its trailing slash.
    EXPECT_EQ(LireValeurSession("Export STSWEB 0750001A"), Dossier.Chemin().string() + "/");

    // Uses another number so that the value remembered above cannot hide the result: the key for
    // 0750009Z was never written, and it must still be empty after the refusal. The tables must be
    // freed on this path as well.
    EXPECT_NE(Statut(Echange.Exporter(Dossier.Fichier("a..xml"), "0750009Z")), "aucune");
    EXPECT_TRUE(Echange.Tables.empty());
    EXPECT_EQ(LireValeurSession("Export STSWEB 0750009Z"), "");
}

} // namespace
