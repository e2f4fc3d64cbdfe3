/*
 * Runs the SCONET student import end to end against temporary tables: small XML files built from
 * string fragments are written to a temporary folder, handed to ImporterElevesSconet, and the
 * resulting records are read back and compared. The builders at the top produce the files.
 * TransfertSconetTest checks the first stage, from files to the GEP mirror tables, and records
 * calls to the conversion and display hooks. ConversionSconetTest passes no conversion of its own
 * and checks the second stage, where the mirror reaches the base's students, guardians, classes
 * and subjects. Expected values follow from the shared constants, so changing a fragment shifts
 * the results of several tests at once. Many helpers position a "current" record that the next
 * call reads, so the order of such calls matters.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/sts/sconet/BaseSconetDeTest.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/base/ChaineUnicode.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/sts/sconet/ArticlesDbSconetVOK.h"
#include "exchange/sts/sconet/BaseDbXMLSconetVOK.h"
#include "exchange/gep/import/CorrespondancesClassesGEP.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "lists/GestionEleves.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/WinMatiere.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/AfficherMessage.h"
#include "model/records/TablesReference.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/TablesDeTest.h"

#include <cstddef>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace test_transfert_sconet {

using vok::test::FichierSconet;

// Reads a text field by its offset and full width, which avoids naming the packed member through a
// reference. The macro takes the address of rec, so rec has to be a named variable and not a
// temporary; this is why callers store the result of Lu before using it here.
#define TEXTE(rec, Type, champ) cadre::LireTexte(&(rec), offsetof(Type, champ), sizeof(Type::champ))

// Copies record n out of the table, so the result stays valid when the current record moves
// afterwards. The cast from void* checks nothing: T has to be the record type of table t, or the
// bytes are read under the wrong layout.
template <class T>
T Lu(const cadre::Table& t, uint32_t n)
{
    return cadre::SurArticle(t, n, T{}, [](void* a) { return *static_cast<const T*>(a); });
}

// A field of a packed record, by value (the assertions take references).
template <class T>
T Valeur(T v)
{
    return v;
}

// Returns copies of the records in the order of index 0, not of creation or file order. Tests that
// compare whole lists, or use matieres[0] and options[0], depend on that order. The list of
// numbers is obtained once, before the first record is read.
template <class T>
std::vector<T> Tous(const cadre::Table& t)
{
    std::vector<T> tous;
    for (uint32_t n : cadre::NumerosDansIndex(t, 0))
        tous.push_back(Lu<T>(t, n));
    return tous;
}

// Lookup data for the student file. The three departments are the three cases of birth place: 075
// is printed as "PARIS (75)", 974 keeps its three digits, and 999 stands for a birth abroad,
// printed without a code. Countries 100 and 132 supply the nationality labels.
const std::string Geographie = FichierSconet(
    "BEE_GEOGRAPHIQUE",
    "<PAYS_NATIONALITES><PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS><LIBELLE_LONG>FRANCAISE</LIBELLE_LONG>"
    "</PAYS_NATIONALITE><PAYS_NATIONALITE><CODE_PAYS>132</CODE_PAYS><LIBELLE_LONG>BRITANNIQUE</LIBELLE_LONG>"
    "</PAYS_NATIONALITE></PAYS_NATIONALITES>"
    "<DEPARTEMENTS><DEPARTEMENT><CODE_DEPARTEMENT_INSEE>075</CODE_DEPARTEMENT_INSEE></DEPARTEMENT>"
    "<DEPARTEMENT><CODE_DEPARTEMENT_INSEE>974</CODE_DEPARTEMENT_INSEE></DEPARTEMENT>"
    "<DEPARTEMENT><CODE_DEPARTEMENT_INSEE>999</CODE_DEPARTEMENT_INSEE></DEPARTEMENT></DEPARTEMENTS>"
    "<COMMUNES><COMMUNE><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE><LIBELLE_LONG>PARIS</LIBELLE_LONG></COMMUNE>"
    "<COMMUNE><CODE_COMMUNE_INSEE>97411</CODE_COMMUNE_INSEE><LIBELLE_LONG>SAINT-DENIS</LIBELLE_LONG></COMMUNE>"
    "<COMMUNE><CODE_COMMUNE_INSEE>99132</CODE_COMMUNE_INSEE><LIBELLE_LONG>LONDRES</LIBELLE_LONG></COMMUNE>"
    "</COMMUNES>");

// The school's record gives its town only as commune 75056, so the expected "PARIS" comes through
// the communes of Geographie. The second address line is empty on purpose for the joined address:
// the expected "12 rue Haute BP 7" has a single blank where that line would be.
const std::string Commun = FichierSconet(
    "BEE_COMMUN",
    "<UAJ><DENOM_PRINC>COLLEGE JEAN MOULIN</DENOM_PRINC><LIGNE1_ADRESSE>12 rue Haute</LIGNE1_ADRESSE>"
    "<LIGNE2_ADRESSE></LIGNE2_ADRESSE><LIGNE3_ADRESSE>BP 7</LIGNE3_ADRESSE><CODE_POSTAL>75011</CODE_POSTAL>"
    "<CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE><TELEPHONE>0143000000</TELEPHONE></UAJ>");

// Codes that the other files refer to. The first subject's short label has 40 characters and is
// expected back as its first 25, "ANGLAIS LV1 ET UN LIBELLE". The two programmes cover a known
// election modality, "S", and an empty one, and the second subject has no long label.
const std::string Nomenclatures = FichierSconet(
    "BEE_NOMENCLATURES",
    "<MEFS><MEF><CODE_MEF>10310019110</CODE_MEF><FORMATION>3EME</FORMATION><SPECIALITE>GEN</SPECIALITE>"
    "<LIBELLE_LONG>3EME GENERALE</LIBELLE_LONG><LIBELLE_EDITION>3E</LIBELLE_EDITION></MEF></MEFS>"
    "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>AGL1</CODE_GESTION>"
    "<LIBELLE_COURT>ANGLAIS LV1 ET UN LIBELLE BIEN TROP LONG</LIBELLE_COURT><LIBELLE_LONG>ANGLAIS LV1</LIBELLE_LONG>"
    "</MATIERE><MATIERE><CODE_MATIERE>030602</CODE_MATIERE><CODE_GESTION>ESP2</CODE_GESTION>"
    "<LIBELLE_COURT>ESPAGNOL LV2</LIBELLE_COURT></MATIERE></MATIERES>"
    "<PROGRAMMES><PROGRAMME><CODE_MEF>10310019110</CODE_MEF><CODE_MATIERE>030201</CODE_MATIERE>"
    "<CODE_MODALITE_ELECT>S</CODE_MODALITE_ELECT><HORAIRE>3</HORAIRE></PROGRAMME>"
    "<PROGRAMME><CODE_MEF>10310019110</CODE_MEF><CODE_MATIERE>030602</CODE_MATIERE>"
    "<CODE_MODALITE_ELECT></CODE_MODALITE_ELECT><HORAIRE>2.5</HORAIRE></PROGRAMME></PROGRAMMES>"
    "<REGIMES><REGIME><CODE_REGIME>2</CODE_REGIME><LIBELLE_COURT>DP</LIBELLE_COURT>"
    "<LIBELLE_LONG>DEMI-PENSIONNAIRE</LIBELLE_LONG></REGIME></REGIMES>"
    "<LIENS_PARENTE><LIEN_PARENTE><CODE_PARENTE>1</CODE_PARENTE></LIEN_PARENTE>"
    "<LIEN_PARENTE><CODE_PARENTE>2</CODE_PARENTE></LIEN_PARENTE></LIENS_PARENTE>"
    "<CONTRATS><CONTRAT><CODE_CONTRAT>10</CODE_CONTRAT><LIBELLE_COURT>PUBLIC</LIBELLE_COURT></CONTRAT></CONTRATS>");

// Two classes of the school, one of another school, a group drawn from the first class and one of the other school.
const std::string Structures = FichierSconet(
    "BEE_STRUCTURES",
    "<DIVISIONS><DIVISION><CODE_STRUCTURE>3A</CODE_STRUCTURE><CODE_CONTRAT>10</CODE_CONTRAT>"
    "<CODE_RNE>0750001A</CODE_RNE><MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>10310019110</CODE_MEF>"
    "</MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>"
    "<DIVISION><CODE_STRUCTURE>3B</CODE_STRUCTURE><CODE_RNE>0750001a</CODE_RNE></DIVISION>"
    "<DIVISION><CODE_STRUCTURE>4Z</CODE_STRUCTURE><CODE_RNE>0759999Z</CODE_RNE></DIVISION></DIVISIONS>"
    "<GROUPES><GROUPE><CODE_STRUCTURE>G1</CODE_STRUCTURE><CODE_RNE>0750001A</CODE_RNE>"
    "<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE><CODE_STRUCTURE>3A</CODE_STRUCTURE></DIVISION_APPARTENANCE>"
    "</DIVISIONS_APPARTENANCE></GROUPE>"
    "<GROUPE><CODE_STRUCTURE>ALL3</CODE_STRUCTURE><CODE_RNE>0759999Z</CODE_RNE></GROUPE></GROUPES>");

// Derives several fields from the id: "1" gives the first name Prénom1 and the birth date
// 01/03/1994. The day is "0" followed by the id, so the id has to be a single digit from 1 to 9;
// "10" would write the impossible day 010. The extra elements in reste go in unescaped, as do the
// other texts.
std::string Eleve(const std::string& id, const std::string& nom, const std::string& reste)
{
    return "<ELEVE ELEVE_ID=\"" + id + "\"><NOM>" + nom + "</NOM><PRENOM>Prénom" + id +
           "</PRENOM><DATE_NAISS>0" + id + "/03/1994</DATE_NAISS>" + reste + "</ELEVE>";
}

// Writes one complete STRUCTURES_ELEVE element per membership. A student in a class and a group
// therefore has two elements with the same ELEVE_ID, as student 1 has for 3A (type "D") and G1
// (type "G").
std::string Structure(const std::string& id, const std::string& code, const char* type)
{
    return "<STRUCTURES_ELEVE><ELEVE_ID>" + id + "</ELEVE_ID><STRUCTURE><CODE_STRUCTURE>" + code +
           "</CODE_STRUCTURE><TYPE_STRUCTURE>" + type + "</TYPE_STRUCTURE></STRUCTURE></STRUCTURES_ELEVE>";
}

// The rank is passed as text so that a test can write one that is not a number, such as "x" for
// student 2.
std::string Option(const std::string& id, const std::string& rang, const std::string& matiere)
{
    return "<OPTION><ELEVE_ID>" + id + "</ELEVE_ID><OPTIONS_ELEVE><NUM_OPTION>" + rang +
           "</NUM_OPTION><CODE_MATIERE>" + matiere + "</CODE_MATIERE></OPTIONS_ELEVE></OPTION>";
}

// Student 1 in 3A and G1 with an option; 2 born abroad, in 3B; 3 left before the year; 4 in the other
// school's class.
std::string FichierEleves(const std::string& nom1 = "MARTIN", bool groupe = true)
{
    // The national number of student 1 stays 1234567890A whatever nom1 is, so a second file with
    // another name is the same student renamed. With groupe false, only the link to G1 disappears;
    // the group itself is still declared in Structures. Student 3 keeps an option and a class here
    // although it left on 30/06/2008: the import skips them, while the update takes them. Student
    // 2's option has the rank "x", which gives a warning and no relation.
    return FichierSconet(
        "BEE_ELEVES",
        "<ELEVES>" +
            Eleve("1", nom1,
                  "<ID_NATIONAL>1234567890A</ID_NATIONAL><CODE_SEXE>2</CODE_SEXE><DOUBLEMENT>1</DOUBLEMENT>"
                  "<CODE_MEF>10310019110</CODE_MEF><CODE_REGIME>2</CODE_REGIME><TEL_PORTABLE>06.12-34 56 78</TEL_PORTABLE>"
                  "<ACCEPTE_SMS>1</ACCEPTE_SMS><CODE_PAYS_NAT>100</CODE_PAYS_NAT>"
                  "<CODE_DEPARTEMENT_NAISS>075</CODE_DEPARTEMENT_NAISS><CODE_COMMUNE_INSEE_NAISS>75056"
                  "</CODE_COMMUNE_INSEE_NAISS><ADRESSE_ID>E1</ADRESSE_ID>") +
            Eleve("2", "SMITH",
                  "<DOUBLEMENT>0</DOUBLEMENT><CODE_DEPARTEMENT_NAISS>999</CODE_DEPARTEMENT_NAISS>"
                  "<CODE_COMMUNE_INSEE_NAISS>99132</CODE_COMMUNE_INSEE_NAISS><CODE_PAYS>132</CODE_PAYS>"
                  "<CODE_PAYS_NAT>132</CODE_PAYS_NAT>") +
            Eleve("3", "PARTI", "<DATE_SORTIE>30/06/2008</DATE_SORTIE>") +
            Eleve("4", "AILLEURS", "<CODE_DEPARTEMENT_NAISS>974</CODE_DEPARTEMENT_NAISS>"
                                   "<CODE_COMMUNE_INSEE_NAISS>97411</CODE_COMMUNE_INSEE_NAISS>") +
            "</ELEVES><OPTIONS>" + Option("1", "1", "030201") + Option("3", "1", "030201") + Option("2", "x", "030602") +
            "</OPTIONS><STRUCTURES>" + Structure("1", "3A", "D") + (groupe ? Structure("1", "G1", "G") : "") +
            Structure("2", "3B", "D") + Structure("3", "3A", "D") + Structure("4", "4Z", "D") +
            "</STRUCTURES><ADRESSES><ADRESSE ADRESSE_ID=\"E1\"><LIGNE1_ADRESSE>1 rue de la Paix</LIGNE1_ADRESSE>"
            "<CODE_POSTAL>75002</CODE_POSTAL><LIBELLE_POSTAL>PARIS</LIBELLE_POSTAL></ADRESSE></ADRESSES>");
}

// Each person refers to the address "R" followed by its id, so the file that holds person 1 also
// needs an ADRESSE element R1. The first name is "P" and the id, which lets tests tell apart the
// two guardians called MARTIN.
std::string Personne(const std::string& id, const std::string& nom, const std::string& reste)
{
    return "<PERSONNE PERSONNE_ID=\"" + id + "\"><NOM>" + nom + "</NOM><PRENOM>P" + id + "</PRENOM>" + reste +
           "<ADRESSE_ID>R" + id + "</ADRESSE_ID></PERSONNE>";
}

// The text legal decides the place of the guardian: "1" is the first, "2" the second, and "0" is
// left out of the transfer. Without parente the kinship element is written empty, not omitted.
std::string Lien(const std::string& eleve, const std::string& personne, const std::string& legal,
                 const std::string& parente = "")
{
    return "<RESPONSABLE_ELEVE><ELEVE_ID>" + eleve + "</ELEVE_ID><PERSONNE_ID>" + personne +
           "</PERSONNE_ID><RESP_LEGAL>" + legal + "</RESP_LEGAL><CODE_PARENTE>" + parente +
           "</CODE_PARENTE></RESPONSABLE_ELEVE>";
}

// The four persons and their addresses are fixed and only the links vary, so a person without a
// link is in the file but attached to nobody. Person 2 has an untidy civility, "madame " in lower
// case with a final blank, and a foreign address whose postal code and town are one text. Person 3
// has no civility, which leaves the kinship as its only source. R3 and R4 are empty but present,
// because the persons refer to them.
std::string Responsables(const std::string& liens)
{
    return FichierSconet(
        "BEE_RESPONSABLES",
        "<PERSONNES>" +
            Personne("1", "MARTIN", "<LC_CIVILITE>M.</LC_CIVILITE><TEL_PERSONNEL>01.23-45 67 89</TEL_PERSONNEL>") +
            Personne("2", "MARTIN", "<LL_CIVILITE>madame </LL_CIVILITE><ACCEPTE_SMS>1</ACCEPTE_SMS>") +
            Personne("3", "DURAND", "") + Personne("4", "ONCLE", "") +
            "</PERSONNES><RESPONSABLES>" + liens +
            "</RESPONSABLES><ADRESSES>"
            "<ADRESSE ADRESSE_ID=\"R1\"><LIGNE1_ADRESSE>1 rue de la Paix</LIGNE1_ADRESSE>"
            "<CODE_POSTAL>75002</CODE_POSTAL><LIBELLE_POSTAL>PARIS</LIBELLE_POSTAL></ADRESSE>"
            "<ADRESSE ADRESSE_ID=\"R2\"><COMMUNE_ETRANGERE>1000 BRUXELLES</COMMUNE_ETRANGERE>"
            "<LL_PAYS>BELGIQUE</LL_PAYS><CODE_PAYS>131</CODE_PAYS></ADRESSE>"
            "<ADRESSE ADRESSE_ID=\"R3\"></ADRESSE><ADRESSE ADRESSE_ID=\"R4\"></ADRESSE></ADRESSES>");
}

// Fixture for the first stage. Its tables are named in the constructor, and its members record
// what the import does outside them: messages, progress trace, conversions asked for and displays
// refreshed.
class TransfertSconetTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 31;
    TransfertSconetTest()
        : TablesDeTest(Slot, {&TableEleveGEP, &TableResponsableGEP, &TableResponsablesEleveGEP, &TableDivisionGEP,
                              &TableGroupeGEP, &TableMatiereGEP, &TableMEFGEP, &TableRelationGroupeEleveGEP,
                              &TableRelationMatiereEleveGEP, &TableRelationDivisionMEFGEP, &TableRelationMatiereMEFGEP,
                              &TableRelationGroupeDivisionGEP, &TableEtablissement, &TablePays, &TableLieu,
                              &TableVille, &TableRegime, &TableContrat, &TableCivilite})
    {
    }
    // The school year starts on 01/09/2008, and the dates in the files are chosen around it: an
    // exit on 30/06/2008 falls before the year, one on 15/01/2009 during it. GestionEleves starts
    // false so that a test can see whether the import turned it on. The two hooks only record
    // their calls.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        InfosBase().DateDebutAnnee = TConversionBaseDbXML::ChaineEnDate("01/09/2008");
        InfosBase().GestionEleves = false;
        Installer(CrochetsDuDomaineAffichage().RafraichirAffichages, [this] { ++rafraichissements; });
        Installer(CrochetsDeLaGestionEleves().AfficherAffichage,
                  [this](const std::string& groupe, const std::string& onglet) { affichages.push_back(groupe + "/" + onglet); });
    }

    // Returns the full path, ready to be passed to the import. Using a name again in the same test
    // designates the same file, so a set has to be imported before the next one is written.
    std::string Ecrire(const std::string& nom, const std::string& contenu)
    {
        const std::string chemin = dossier.Fichier(nom);
        vok::test::EcrireFichier(chemin, contenu);
        return chemin;
    }
    // A file past the size the reader takes (sparse: no disk is spent).
    std::string Gros(const std::string& nom)
    {
        // One byte over the limit is the smallest size that has to be refused. The bytes added by
        // resize_file read as zeros.
        const std::string chemin = Ecrire(nom, "<BEE_ELEVES/>");
        std::filesystem::resize_file(chemin, LimitesDbXML::TailleFichier + 1);
        return chemin;
    }
    // The files of the common set, with the students and guardians given.
    std::vector<std::string> Jeu(const std::string& eleves, const std::string& responsables = std::string())
    {
        // The braces evaluate their elements from left to right, so the files are written and
        // listed in this order. The names are the same on each call, which means that the paths of
        // an earlier set now lead to the new contents.
        std::vector<std::string> fichiers = {Ecrire("geo.xml", Geographie), Ecrire("commun.xml", Commun),
                                             Ecrire("nomenc.xml", Nomenclatures),
                                             Ecrire("struct.xml", Structures), Ecrire("eleves.xml", eleves)};
        // An empty text means that no guardians file is given at all, which is not the same as a
        // file without guardians. The update test uses this to check that existing links stay.
        if (!responsables.empty())
            fichiers.push_back(Ecrire("resp.xml", responsables));
        return fichiers;
    }
    // Mode 0 is the import and mode 1 the update. The conversion passed in notes the
    // establishments before it calls ConvertirMiroirGEP, and hands on the caller's echec by
    // reference so that a failure still gets back to the import. An empty conversions list
    // therefore proves that the import stopped before this stage.
    TResultatImportSconet Importer(uint8_t mode, const std::vector<std::string>& fichiers)
    {
        // The program's conversion, with the establishments it is asked for recorded.
        return ImporterElevesSconet(mode, fichiers, patience, [this](const std::vector<uint32_t>& etablissements, bool& echec) {
            conversions.push_back(etablissements);
            ConvertirMiroirGEP(etablissements, echec);
        });
    }
    static std::vector<TEleveGEP> ElevesGEP() { return Tous<TEleveGEP>(TableEleveGEP); }
    // Returns a copy of the first student of that name in index order. An unknown name is reported
    // as a test failure, so use NumeroEleve when absence is the expected result.
    static TEleveGEP EleveDeNom(const std::string& nom)
    {
        for (const TEleveGEP& e : ElevesGEP())
            if (TEXTE(e, TEleveGEP, Nom) == nom)
                return e;
        // ADD_FAILURE does not leave the function, and ASSERT macros cannot be used where a value
        // is returned. The blank record lets the test go on, so the checks that follow may fail
        // too.
        ADD_FAILURE() << "pas d'élève " << nom;
        return TEleveGEP{};
    }
    // Gives the record number, or 0 when nobody has that name; 0 is a normal answer here and
    // raises no failure. Comparing numbers before and after an update shows whether the record was
    // kept or made again.
    static uint32_t NumeroEleve(const std::string& nom)
    {
        for (uint32_t n : cadre::NumerosDansIndex(TableEleveGEP, 0))
            if (const TEleveGEP e = Lu<TEleveGEP>(TableEleveGEP, n); TEXTE(e, TEleveGEP, Nom) == nom)
                return n;
        return 0;
    }
    // Marks the partial divisions with a star. "3A G1*" is thus the part of 3A made for group G1,
    // which could not be told from a full class of that name without the mark.
    static std::vector<std::string> NomsDivisions()
    {
        std::vector<std::string> noms;
        for (const TDivisionGEP& d : Tous<TDivisionGEP>(TableDivisionGEP))
            noms.push_back(TEXTE(d, TDivisionGEP, Nom) + (d.Partie ? "*" : ""));
        return noms;
    }
    // Makes the main establishment the current one and then reads its number, so a call also
    // changes the current establishment. An empty result means that it has no number yet.
    static std::string RNEPrincipal()
    {
        EXPECT_TRUE(ChercherEtablissementPrincipal());
        return cadre::Texte(TableEtablissement, EtablissementCourant(), offsetof(TEtablissement, NumeroRNE),
                            sizeof(TEtablissement::NumeroRNE));
    }
    // Searches for a fragment anywhere in the summary, so a test needs to quote only the part it
    // depends on.
    bool BilanContient(const TResultatImportSconet& r, const std::string& fragment) const
    {
        return r.Bilan.find(fragment) != std::string::npos;
    }

    // Has to stay declared before registre, whose path is built from it: members are initialised
    // in the order of their declaration. Destruction runs the other way round, so the folder
    // outlives the registry file that lies in it.
    vok::test::DossierTemporaire dossier{"sconet_transfert"};
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    // Records the texts of the message boxes and answers them with ReponseParDefaut, which the
    // tests set to choose between yes and no.
    vok::test::MessagesEnregistres messages;
    vok::test::PatienceSconetDeTest patience;
    // One entry per conversion, each with the establishments passed to it.
    std::vector<std::vector<uint32_t>> conversions;
    int32_t rafraichissements = 0;
    // One "group/tab" text per display request, for example "VOK/ELEVE".
    std::vector<std::string> affichages;
};

// Checks the pure text rules of the transfer, which need no table; this is a plain TEST without
// the fixture.
TEST(SconetTransferRules, PostalCodeDigitsBirthPlaceAndModality)
{
    struct Cas {
        const char* Texte;
        bool Resultat;
        const char* Code;
        const char* Ville;
    };
    // A leading number followed by a text is split, and the blanks around both parts go: "  1000
    // BRUXELLES " gives "1000" and "BRUXELLES". The code need not have five digits. A text in one
    // piece is the town, even when it is all digits, as "75011" shows. Blank or empty text returns
    // false.
    for (const Cas& c : {Cas{"75011 PARIS", true, "75011", "PARIS"}, Cas{"  1000   BRUXELLES ", true, "1000", "BRUXELLES"},
                         Cas{"PARIS", true, "", "PARIS"}, Cas{"75011", true, "", "75011"}, Cas{" ", false, "", ""},
                         Cas{"", false, "", ""}}) {
        // Starting from "?" shows that both outputs are written in each case: where an empty text
        // is expected, an output left alone would still hold "?" and fail.
        std::string code = "?";
        std::string ville = "?";
        EXPECT_EQ(SeparerCodePostal(c.Texte, code, ville), c.Resultat) << c.Texte;
        EXPECT_EQ(code, c.Code) << c.Texte;
        EXPECT_EQ(ville, c.Ville) << c.Texte;
    }
    EXPECT_EQ(ChiffresSeuls("01.23-45 67 89"), "0123456789");
    // Only the digits are kept and nothing is converted: the plus sign, blanks and parentheses go,
    // while 33 and the 0 stay, which gives "3306".
    EXPECT_EQ(ChiffresSeuls("+33 (0)6"), "3306");
    // Department codes have three digits in the files. A leading zero is dropped, so 075 becomes
    // (75), while 974 is printed whole. 999 gives the place alone, and an empty code still prints
    // its parentheses.
    EXPECT_EQ(LibelleLieuNaissanceSconet("PARIS", "075"), "PARIS (75)");
    EXPECT_EQ(LibelleLieuNaissanceSconet("SAINT-DENIS", "974"), "SAINT-DENIS (974)");
    EXPECT_EQ(LibelleLieuNaissanceSconet("LONDRES", "999"), "LONDRES");
    EXPECT_EQ(LibelleLieuNaissanceSconet("NULLE PART", ""), "NULLE PART ()");
    EXPECT_EQ(LibelleLieuNaissanceSconet("LYON", "069"), "LYON (69)");
    // The whole code has to match: "SO" gives 0 although it begins with a known letter. 0 is also
    // the value for an empty or unknown code, whereas "X" has a value of its own, 5.
    const std::vector<std::pair<const char*, uint8_t>> modalites = {{"S", 1}, {"O", 2}, {"F", 3}, {"N", 4},
                                                                    {"X", 5}, {"Z", 0}, {"", 0},  {"SO", 0}};
    for (const auto& [code, modalite] : modalites)
        EXPECT_EQ(ModaliteElectionSconet(code), modalite) << code;
    // The accepted form is seven digits and one capital letter, eight characters in all.
    for (const char* rne : {"0750001A", "9740001Z"})
        EXPECT_TRUE(NumeroRNEValide(rne)) << rne;
    // Covers a missing letter, a ninth character, a lower-case letter, and a quote or a blank
    // among the digits. The lower-case form is refused by this check, yet class 3B carries
    // 0750001a in Structures and is still imported as a class of the school 0750001A.
    for (const char* rne : {"", "0750001", "0750001AB", "0750001a", "07500'1A", "0750 01A"})
        EXPECT_FALSE(NumeroRNEValide(rne)) << rne;
}

// The road of the import command: the chosen files read, checked, transferred into the mirror of a base
// with no establishment number yet, converted, and the displays refreshed.
TEST_F(TransfertSconetTest, ImportModeFillsTheMirrorFromTheFiles)
{
    // Four links are given, but only two can produce a guardian: person 3 has the legal value "0",
    // and person 4 belongs to student 3, who left before the year.
    const TResultatImportSconet r =
        Importer(0, Jeu(FichierEleves(), Responsables(Lien("1", "1", "1") + Lien("1", "2", "2", "2") + Lien("1", "3", "0") +
                                               Lien("3", "4", "1"))));
    // Refus and Transfere answer different questions. Refus has a text when the files themselves
    // are not accepted; Transfere can also be false with Refus empty, when the files are fine but
    // the base cannot take them.
    EXPECT_TRUE(r.Refus.empty()) << r.Refus;
    EXPECT_TRUE(r.Transfere) << r.Bilan;
    // The main establishment had no number: it takes the files'.
    EXPECT_EQ(RNEPrincipal(), "0750001A");
    // EtablissementCourant gives the number of whichever establishment is current, so the main one
    // is searched for again before its number is kept.
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    const uint32_t principal = EtablissementCourant();
    // Exactly one conversion, for the main establishment alone: the other school named in
    // Structures must not appear.
    EXPECT_EQ(conversions, (std::vector<std::vector<uint32_t>>{{principal}}));
    EXPECT_EQ(rafraichissements, 1);
    EXPECT_EQ(affichages, (std::vector<std::string>{"VOK/ELEVE"}));
    EXPECT_TRUE(InfosBase().GestionEleves);
    // The school's identity from the common-data file.
    EXPECT_EQ(NomEtablissementCourant(), "COLLEGE JEAN MOULIN");
    // The address lines are joined with one blank, and the empty second line adds none.
    EXPECT_EQ(AdresseEtablissementCourant(), "12 rue Haute BP 7");
    EXPECT_EQ(CPEtablissementCourant(), "75011");
    EXPECT_EQ(VilleEtablissementCourant(), "PARIS");
    EXPECT_EQ(TelSecretariatEtablissementCourant(), "0143000000");

    // The other school's class is left out; the group's part of 3A is made.
    EXPECT_EQ(NomsDivisions(), (std::vector<std::string>{"3A", "3B", "3A G1*"}));
    EXPECT_TRUE(BilanContient(r, "La division \xc2\xab\xc2\xa0" "4Z\xc2\xa0\xc2\xbb de l'établissement 0759999Z n'est pas importée"))
        << r.Bilan;
    EXPECT_TRUE(BilanContient(r, "Le groupe \xc2\xab\xc2\xa0" "ALL3\xc2\xa0\xc2\xbb de l'établissement 0759999Z n'est pas importé\xc2\xa0:"))
        << r.Bilan;
    // The summary is shown at the end, the trace being off.
    EXPECT_NE(patience.Trace.find("4Z"), std::string::npos) << patience.Trace;
    // The division holds the number of a record in the base's contract table. That contract's code
    // is "1" although the file calls it 10, so the file's code cannot be used for the comparison.
    const TDivisionGEP troisiemeA = Lu<TDivisionGEP>(TableDivisionGEP, DivisionGEPDeNom("3A", false));
    EXPECT_EQ(CodeContrat(troisiemeA.Contrat), "1");

    // Student 3 left before the year: not there, its options, structures and guardian skipped silently.
    std::vector<std::string> noms;
    for (const TEleveGEP& e : ElevesGEP())
        noms.push_back(TEXTE(e, TEleveGEP, Nom));
    EXPECT_EQ(noms, (std::vector<std::string>{"MARTIN", "SMITH", "AILLEURS"}));
    EXPECT_TRUE(BilanContient(r, "1 élève(s) sorti(s)")) << r.Bilan;
    // Persons 1 and 2 only, as persons 3 and 4 were left out.
    EXPECT_EQ(NombreResponsablesGEP(), 2u);

    const TEleveGEP martin = EleveDeNom("MARTIN");
    EXPECT_EQ(TEXTE(martin, TEleveGEP, NumeroNational), "1234567890A");
    // Comes from the mobile number "06.12-34 56 78", reduced to its digits.
    EXPECT_EQ(TEXTE(martin, TEleveGEP, Telephone), "0612345678");
    // The file's CODE_SEXE is 2 and the mirror's value is 1: the two numberings differ.
    EXPECT_EQ(martin.Sexe, 1);
    EXPECT_EQ(martin.Redoublant, 1);
    EXPECT_EQ(martin.AvecSMS, 1);
    EXPECT_EQ(TEXTE(martin, TEleveGEP, Adresse1), "1 rue de la Paix");
    EXPECT_EQ(TEXTE(martin, TEleveGEP, CodePostal), "75002");
    // Ville, Lieu and Nationalite hold numbers of records in other tables, so they are compared
    // through their labels and not directly.
    EXPECT_EQ(LibelleVille(martin.Ville), "PARIS");
    EXPECT_EQ(LibelleLieu(martin.Lieu), "PARIS (75)");
    EXPECT_EQ(NomPays(martin.Nationalite), "FRANCAISE");
    // The base's regime of that label, whatever its case.
    EXPECT_EQ(MajusculesLocales(LibelleLongRegime(martin.Regime)), "DEMI-PENSIONNAIRE");
    EXPECT_EQ(NomDivisionGEP(martin.DivisionGEP), "3A");
    // The expected code is the FORMATION text "3EME" and not the eleven-digit CODE_MEF, which only
    // serves to link the files together.
    const TMEFGEP mef = Lu<TMEFGEP>(TableMEFGEP, martin.MEFGEP);
    EXPECT_EQ(TEXTE(mef, TMEFGEP, Code), "3EME");
    EXPECT_NE(martin.ATransferer, 0);
    const uint32_t numeroMartin = NumeroEleve("MARTIN");
    std::vector<std::string> groupes;
    // The walk positions TableGroupeGEP on each group of the student, and the callback reads that
    // current record.
    PourChaqueGroupeGEPDeEleveGEP(numeroMartin, [&] {
        groupes.push_back(NomGroupeGEP(XiNumeroCourant(cadre::Handle(TableGroupeGEP))));
        return false;
    });
    EXPECT_EQ(groupes, (std::vector<std::string>{"G1"}));
    const auto options = Tous<TRelationMatiereEleveGEP>(TableRelationMatiereEleveGEP);
    // The file has three options and one arrives: student 3 is not transferred and student 2's
    // rank is not a number. The size is asserted because options[0] is read just below.
    ASSERT_EQ(options.size(), 1u);
    // The packed fields are copied into plain variables first, since the assertions bind
    // references to their arguments.
    const int32_t rang = options[0].Rang;
    const uint32_t eleveOption = options[0].EleveGEP;
    const uint32_t matiereOption = options[0].MatiereGEP;
    EXPECT_EQ(rang, 1);
    EXPECT_EQ(eleveOption, numeroMartin);
    EXPECT_EQ(CodeMatiereGEP(matiereOption), "AGL1");
    // A rank that is no number is a transfer warning.
    EXPECT_TRUE(BilanContient(r, "TArticleDbSconetBEEEleveOptionEleveVOK - Erreur lors du transfert vers VOK")) << r.Bilan;

    // Born abroad: the country and the place are created; overseas: the code in parentheses.
    const TEleveGEP smith = EleveDeNom("SMITH");
    // For department 999 the town is expected as a place without a code, and also as a country
    // named LONDRES with code 132. That country is not the one of the nationality, whose label is
    // BRITANNIQUE.
    EXPECT_EQ(LibelleLieu(smith.Lieu), "LONDRES");
    // Makes the country found the current one, which CodePaysCourant then reads.
    EXPECT_TRUE(ChercherPaysParNom("LONDRES"));
    EXPECT_EQ(CodePaysCourant(), "132");
    EXPECT_EQ(NomPays(smith.Nationalite), "BRITANNIQUE");
    EXPECT_EQ(smith.Redoublant, 0);
    EXPECT_EQ(NomDivisionGEP(smith.DivisionGEP), "3B");
    const TEleveGEP ailleurs = EleveDeNom("AILLEURS");
    EXPECT_EQ(LibelleLieu(ailleurs.Lieu), "SAINT-DENIS (974)");
    // Class 4Z belongs to the other school and was not imported, so the student arrives without a
    // division. The student is kept all the same, and its missing class is reported in the
    // summary.
    EXPECT_EQ(Valeur(ailleurs.DivisionGEP), 0u);
    // A student without CODE_MEF gets the nameless MEF record, not 0.
    EXPECT_EQ(Valeur(ailleurs.MEFGEP), MEFGEPSansNom());
    EXPECT_TRUE(BilanContient(r, "TArticleDbSconetBEEEleveStructuresVOK - Erreur lors du transfert vers VOK")) << r.Bilan;

    // Subjects cut to their widths; the programmes' modalities.
    const auto matieres = Tous<TMatiereGEP>(TableMatiereGEP);
    ASSERT_EQ(matieres.size(), 2u);
    // The label is cut to 25 of its 40 characters. Index order puts this subject first.
    EXPECT_EQ(TEXTE(matieres[0], TMatiereGEP, Libelle), "ANGLAIS LV1 ET UN LIBELLE");
    EXPECT_EQ(TEXTE(matieres[0], TMatiereGEP, Matricule), "030201");
    std::vector<int32_t> modalites;
    for (const auto& p : Tous<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP)) {
        const uint8_t m = p.ModaliteDElection;
        modalites.push_back(m);
    }
    // "S" gives 1 and the empty modality gives 0; the programme without a modality is still
    // transferred.
    EXPECT_EQ(modalites, (std::vector<int32_t>{1, 0}));
    // Only 3A lists a MEF in Structures, hence a single relation.
    EXPECT_EQ(NombreRelationsDivisionMEFGEP(), 1u);

    // Guardians: "1" first, "2" second, "0" not transferred.
    const auto paire = Lu<TResponsablesEleveGEP>(TableResponsablesEleveGEP, martin.ResponsablesEleveGEP);
    // Guardians are reached in two steps: the student holds the number of a pair record, and the
    // pair holds the numbers of its first and second guardian.
    const auto pere = Lu<TResponsableGEP>(TableResponsableGEP, paire.ResponsableGEP1);
    const auto mere = Lu<TResponsableGEP>(TableResponsableGEP, paire.ResponsableGEP2);
    EXPECT_EQ(TEXTE(pere, TResponsableGEP, Prenoms), "P1");
    EXPECT_EQ(TEXTE(pere, TResponsableGEP, Telephone), "0123456789");
    EXPECT_EQ(LibelleCivilite(pere.Civilite), "M.");
    EXPECT_EQ(TEXTE(mere, TResponsableGEP, Prenoms), "P2");
    // The file says "madame " with a final blank, and it is matched to the base's civility "Mme".
    EXPECT_EQ(LibelleCivilite(mere.Civilite), "Mme");
    // "1000 BRUXELLES" is one text in the file and is stored as a postal code and a town.
    EXPECT_EQ(TEXTE(mere, TResponsableGEP, CodePostal), "1000");
    EXPECT_EQ(TEXTE(mere, TResponsableGEP, Ville), "BRUXELLES");
    // Code 131 is not among the countries of Geographie; the label comes with the address itself,
    // in LL_PAYS.
    EXPECT_EQ(NomPays(mere.Pays), "BELGIQUE");
    EXPECT_EQ(mere.AvecSMS, 1);
    // The only box: turning student management on asks whether the classes' head counts are replaced.
    for (const std::string& texte : messages.Textes())
        EXPECT_NE(texte.find(TraduireCle("WinEleveConfirmerRemplacementEffectifSaisi")), std::string::npos) << texte;
}

// A second import: the update mode takes the student who left, a student found by its national number keeps
// its record and takes its new name, its groups and options are rebuilt, and without a guardians file the
// guardian links stay.
TEST_F(TransfertSconetTest, UpdateModeKeepsTheStudentsAndRebuildsTheirLinks)
{
    ASSERT_TRUE(Importer(0, Jeu(FichierEleves(), Responsables(Lien("1", "1", "1")))).Transfere);
    // Both numbers are noted before the update so that the checks afterwards can compare
    // identities and not only contents.
    const uint32_t numero = NumeroEleve("MARTIN");
    const uint32_t paire = EleveDeNom("MARTIN").ResponsablesEleveGEP;
    ASSERT_NE(paire, 0u);

    // The second set renames student 1 under the same national number, drops its link to G1, and
    // brings no guardians file.
    const TResultatImportSconet r = Importer(1, Jeu(FichierEleves("MARTIN-DUPONT", false)));
    EXPECT_TRUE(r.Transfere) << r.Bilan;
    // The same number under the new name shows that the record was changed in place; a student
    // deleted and created again could not be told apart by its fields alone.
    EXPECT_EQ(NumeroEleve("MARTIN-DUPONT"), numero);
    EXPECT_EQ(NumeroEleve("MARTIN"), 0u);
    EXPECT_EQ(Valeur(EleveDeNom("MARTIN-DUPONT").ResponsablesEleveGEP), paire);
    // The membership is gone because the new file no longer gives it. The part "3A G1*" remains
    // among the divisions, as Structures still declares the group.
    EXPECT_EQ(NombreRelationsGroupeEleveGEP(), 0u);
    EXPECT_EQ(NomDivisionGEP(EleveDeNom("MARTIN-DUPONT").DivisionGEP), "3A");
    const TEleveGEP parti = EleveDeNom("PARTI");
    // In this mode the student who left is transferred with its exit date, its class and its
    // option, where the import mode skipped it.
    EXPECT_EQ(Valeur(parti.DateSortieEtablissement), TConversionBaseDbXML::ChaineEnDate("30/06/2008"));
    EXPECT_EQ(NomDivisionGEP(parti.DivisionGEP), "3A");
    // Martin's and Parti's options.
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 2u);
    EXPECT_EQ(NomsDivisions(), (std::vector<std::string>{"3A", "3B", "3A G1*"}));
    // One conversion for each of the two imports.
    EXPECT_EQ(conversions.size(), 2u);
}

TEST_F(TransfertSconetTest, ASecondFirstGuardianReplacesTheFirst)
{
    // Persons 1 and 3 both claim the first place for the same student. The later link wins: DURAND
    // replaces MARTIN, who is not moved to the second place, so that place stays 0.
    ASSERT_TRUE(Importer(0, Jeu(FichierEleves(), Responsables(Lien("1", "1", "1") + Lien("1", "3", "1", "1")))).Transfere);
    const auto paire = Lu<TResponsablesEleveGEP>(TableResponsablesEleveGEP, EleveDeNom("MARTIN").ResponsablesEleveGEP);
    const auto premier = Lu<TResponsableGEP>(TableResponsableGEP, paire.ResponsableGEP1);
    EXPECT_EQ(TEXTE(premier, TResponsableGEP, Nom), "DURAND");
    // Without a civility in the file, the kinship gives it.
    EXPECT_EQ(LibelleCivilite(premier.Civilite), "M.");
    EXPECT_EQ(Valeur(paire.ResponsableGEP2), 0u);
}

// Files the base cannot take stop before anything is transferred, with a French reason naming the file.
TEST_F(TransfertSconetTest, ARefusedFileSetLeavesTheBaseUnchanged)
{
    // The last argument sets the school number written in the file. This one is well formed but
    // differs from the number in Structures.
    const std::string autre = FichierSconet("BEE_ELEVES", "<ELEVES>" + Eleve("1", "X", "") + "</ELEVES>", "0750002B");
    // The number contains a quote, so it fails the rule of seven digits and a capital letter.
    const std::string invalide = FichierSconet("BEE_ELEVES", "<ELEVES>" + Eleve("1", "X", "") + "</ELEVES>", "07500'1A");
    struct Cas {
        const char* Nom;
        std::vector<std::string> Fichiers;
        const char* Fragment;
    };
    // All the files are written while this list is built, before the first import runs. Each case
    // therefore needs file names of its own, or a later case would replace the contents of an
    // earlier one.
    const std::vector<Cas> cas = {
        {"two schools", {Ecrire("struct.xml", Structures), Ecrire("autre.xml", autre)}, "autre.xml"},
        {"invalid number", {Ecrire("invalide.xml", invalide)}, "07500'1A lu dans les fichiers SCONET n'est pas valide"},
        {"not a SCONET file", {Ecrire("liste.xml", "<?xml version=\"1.0\"?><LISTE/>")}, "liste.xml"},
        {"not XML", {Ecrire("texte.xml", "ceci n'est pas du XML")}, "texte.xml"},
        {"missing", {dossier.Fichier("absent.xml")}, "absent.xml"},
        {"two of a kind", {Ecrire("e1.xml", FichierEleves()), Ecrire("e2.xml", FichierEleves())}, "e2.xml"},
        {"over the size bound", {Gros("gros.xml")}, "gros.xml"},
        {"guardians without addresses",
         {Ecrire("resp.xml", FichierSconet("BEE_RESPONSABLES", "<PERSONNES></PERSONNES>"))},
         "resp.xml"},
    };
    // The cases run one after the other on the same tables, without a reset. The checks after the
    // loop thus cover all of them together.
    for (const Cas& c : cas) {
        // Without this, a message left by the previous case could satisfy the check of the next
        // one.
        messages.Effacer();
        const TResultatImportSconet r = Importer(0, c.Fichiers);
        EXPECT_FALSE(r.Transfere) << c.Nom;
        // The reason has to appear both in the result and in the message shown to the user.
        EXPECT_NE(r.Refus.find(c.Fragment), std::string::npos) << c.Nom << ": " << r.Refus;
        EXPECT_TRUE(messages.Contient(c.Fragment)) << c.Nom;
    }
    // An unpacked copy is named by the archive the user chose, not by its fixed name.
    messages.Effacer();
    // The last argument gives the names to show in place of the paths that are read. The refusal
    // has to quote the archive and must not mention sconet.xml.
    const TResultatImportSconet copie =
        ImporterElevesSconet(0, {Ecrire("sconet.xml", FichierSconet("BEE_RESPONSABLES", "<PERSONNES></PERSONNES>"))},
                             patience, {}, {dossier.Fichier("ResponsablesSansAdresses.zip")});
    EXPECT_NE(copie.Refus.find("ResponsablesSansAdresses.zip"), std::string::npos) << copie.Refus;
    EXPECT_EQ(copie.Refus.find("sconet.xml"), std::string::npos) << copie.Refus;
    // Still empty although several of the refused files carried a school number: the number is
    // taken only once a set is accepted.
    EXPECT_EQ(RNEPrincipal(), "");
    EXPECT_EQ(NombreElevesGEP(), 0u);
    EXPECT_EQ(NombreDeDivisionsGEP(), 0u);
    EXPECT_TRUE(conversions.empty());
    EXPECT_EQ(rafraichissements, 0);
}

// The school of the files unknown to a base whose main establishment already has its number: the import
// fails and nothing is transferred.
TEST_F(TransfertSconetTest, AnIncompatibleSchoolFailsTheImport)
{
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    // Changes the current establishment, so the search on the line above has to come first.
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0759999Z"));
    const TResultatImportSconet r = Importer(0, Jeu(FichierEleves()));
    EXPECT_FALSE(r.Transfere);
    // The files are valid and consistent with each other, so there is no refusal. The failure
    // comes from comparing them with the base, and the unknown number is given in the summary and
    // in a message.
    EXPECT_TRUE(r.Refus.empty());
    EXPECT_TRUE(messages.Contient("0750001A")) << r.Bilan;
    EXPECT_TRUE(BilanContient(r, "0750001A")) << r.Bilan;
    EXPECT_EQ(RNEPrincipal(), "0759999Z");
    EXPECT_EQ(NombreElevesGEP(), 0u);
    // The subjects do not depend on a school, so a count of 0 shows that the check comes before
    // the first transfer and not in the middle of it.
    EXPECT_EQ(NombreMatieresGEP(), 0u);
    EXPECT_TRUE(conversions.empty());
}

} // namespace test_transfert_sconet

namespace test_transfert_sconet {

// The command with the program's own conversion (the GEP student run) over a base that has class 3A.
class ConversionSconetTest : public TransfertSconetTest {
protected:
    // Calls the import without a conversion function, so the one built into the program runs and
    // carries the mirror into the base. The recorded conversions list stays empty in these tests.
    TResultatImportSconet ImporterEnBase(uint8_t mode, const std::vector<std::string>& fichiers)
    {
        return ImporterElevesSconet(mode, fichiers, patience, {});
    }
    // A copy of the base's students keyed by last name, taken at the time of the call; call it
    // again after an import. Two students of the same name would leave only the later one, so the
    // test data keeps the names distinct.
    static std::map<std::string, TEleve> ElevesBase()
    {
        std::map<std::string, TEleve> m;
        for (const TEleve& e : Tous<TEleve>(TableEleve))
            m[TEXTE(e, TEleve, Nom)] = e;
        return m;
    }
    // Guardian records without a name are left out of the list.
    static std::vector<std::string> NomsResponsables()
    {
        std::vector<std::string> noms;
        for (const TResponsable& r : Tous<TResponsable>(TableResponsable))
            if (!TEXTE(r, TResponsable, Nom).empty())
                noms.push_back(TEXTE(r, TResponsable, Nom) + " " + TEXTE(r, TResponsable, Prenoms));
        return noms;
    }
    // Adds a link between person 4 and student 3, who is skipped by the import. This is how a
    // guardian without a transferred student is obtained.
    std::vector<std::string> JeuComplet(const std::string& nom1 = "MARTIN")
    {
        return Jeu(FichierEleves(nom1), Responsables(Lien("1", "1", "1") + Lien("1", "2", "2", "2") + Lien("3", "4", "1")));
    }
};

TEST_F(ConversionSconetTest, ImportPutsTheStudentsAndTheirGuardiansIntoTheBase)
{
    ASSERT_TRUE(CreerClasse("3A"));
    // CreerClasse leaves the new class current, so its number is read at once, before another call
    // moves the position.
    const uint32_t classe3A = XiNumeroCourant(cadre::Handle(TableClasse));
    // Entered by hand, no student: the run leaves it.
    ASSERT_TRUE(CreerResponsable("SAISI", "Main", "", CiviliteSansLibelle()));
    // 3B has no class: the class window is shown once (the window is above this program).
    int32_t fenetres = 0;
    Installer(CrochetsDesCorrespondancesClassesGEP().AfficherCorrespondanceClasses, [&] {
        ++fenetres;
        return 0;
    });
    // Boxes that ask a question are answered no for the whole run.
    messages.ReponseParDefaut = ResultatMessage::Non;
    const TResultatImportSconet r = ImporterEnBase(0, JeuComplet());
    EXPECT_EQ(fenetres, 1);
    ASSERT_TRUE(r.Refus.empty()) << r.Refus;
    EXPECT_TRUE(r.Transfere) << r.Bilan;
    EXPECT_TRUE(InfosBase().GestionEleves);
    const auto eleves = ElevesBase();
    ASSERT_EQ(eleves.count("MARTIN"), 1u);
    ASSERT_EQ(eleves.count("SMITH"), 1u);
    EXPECT_EQ(eleves.count("PARTI"), 0u);
    const TEleve martin = eleves.at("MARTIN");
    // Ident identifies the student and is not its record number; EleveDIdent turns it into the
    // number that the class and guardian functions take.
    const uint32_t nMartin = EleveDIdent(martin.Ident);
    EXPECT_EQ(TEXTE(martin, TEleve, NumeroNational), "1234567890A");
    EXPECT_EQ(TEXTE(martin, TEleve, NomDivisionGEP), "3A");
    EXPECT_EQ(Valeur(martin.Sexe), 1);
    EXPECT_EQ(Valeur(martin.Redoublant), 1);
    // The base student keeps the number of its mirror record, which is the link later updates and
    // tests follow.
    EXPECT_NE(Valeur(martin.EleveGEP), 0u);
    EXPECT_EQ(ClasseDeEleve(nMartin), classe3A);
    EXPECT_EQ(ClasseDeEleve(EleveDIdent(eleves.at("SMITH").Ident)), 0u) << "3B has no class";
    // Her guardians, in the pair's order; the father's phone takes 12 characters.
    ASSERT_TRUE(ChercherResponsablesEleve(nMartin));
    // The search above makes the pair current. It is copied here because the calls below read
    // other records.
    const TResponsablesEleve paire = *cadre::Article<TResponsablesEleve>(TableResponsablesEleve);
    EXPECT_EQ(NomResponsable(paire.Responsable1) + "/" + PrenomsResponsable(paire.Responsable1), "MARTIN/P1");
    EXPECT_EQ(NomResponsable(paire.Responsable2) + "/" + PrenomsResponsable(paire.Responsable2), "MARTIN/P2");
    // Ten digits followed by two blanks: the field is filled to its twelve characters, and the
    // blanks are part of the value compared.
    EXPECT_EQ(TelephoneResponsable(paire.Responsable1), "0123456789  ");
    // The other town (Brussels) convenes the second guardian apart.
    EXPECT_EQ(Valeur(paire.Responsable2Convoque), 1);
    // ONCLE's student was not transferred: the guardian the run made goes; the hand-entered one stays.
    const std::vector<std::string> responsables = NomsResponsables();
    EXPECT_EQ(std::count(responsables.begin(), responsables.end(), "ONCLE P4"), 0);
    EXPECT_EQ(std::count(responsables.begin(), responsables.end(), "SAISI Main"), 1);
}

TEST_F(ConversionSconetTest, UpdateChangesTheFoundStudentsAndCreatesNone)
{
    ASSERT_TRUE(CreerClasse("3A"));
    messages.ReponseParDefaut = ResultatMessage::Non;
    ASSERT_TRUE(ImporterEnBase(0, JeuComplet()).Transfere);
    // Makes SMITH the current student so that the next line deletes the right one. SMITH is still
    // in the files, which is what makes the check below meaningful.
    ASSERT_TRUE(ChercherEleveParNomPrenomDate("SMITH", "Prénom2", ElevesBase().at("SMITH").Date));
    ASSERT_TRUE(SupprimerEleveCourant(false));
    // Forgets the boxes of the first run, so that the messages found later come from the update.
    messages.Recus.clear();
    // The same national number under another name: the student is found and renamed; SMITH, gone from
    // the base, is not made again.
    const TResultatImportSconet r = ImporterEnBase(1, JeuComplet("MARTIN-DURAND"));
    ASSERT_TRUE(r.Refus.empty()) << r.Refus;
    EXPECT_TRUE(r.Transfere) << r.Bilan;
    const auto eleves = ElevesBase();
    EXPECT_EQ(eleves.count("MARTIN-DURAND"), 1u);
    EXPECT_EQ(eleves.count("MARTIN"), 0u);
    EXPECT_EQ(eleves.count("SMITH"), 0u);
    const std::vector<std::string> textes = messages.Textes();
    // The count is 1: the renamed student. SMITH, who was not found, is not counted.
    EXPECT_NE(std::find(textes.begin(), textes.end(), TraduireCleFormat("VokDeGepElevesMisAJour", {int64_t{1}})),
              textes.end());
    // Nothing differs the second time.
    messages.Recus.clear();
    // The set is identical to the one just imported, so the comparison finds no difference and the
    // message says that no student was updated.
    ASSERT_TRUE(ImporterEnBase(1, JeuComplet("MARTIN-DURAND")).Transfere);
    const std::vector<std::string> ensuite = messages.Textes();
    EXPECT_NE(std::find(ensuite.begin(), ensuite.end(), TraduireCle("VokDeGEPAucunEleveMisAJour")), ensuite.end());
}

} // namespace test_transfert_sconet

namespace test_transfert_sconet {

// When class delegates exist, the run asks before deleting them. Answering no stops it before the
// base changes: nobody is deleted, student management stays off, and no student or guardian is
// created.
TEST_F(ConversionSconetTest, KeptDelegatesRefuseTheRunAndLeaveTheBase)
{
    ASSERT_TRUE(CreerClasse("3A"));
    bool supprimes = false;
    // Claims that delegates exist without creating one.
    Installer(CrochetsDeLaGestionEleves().ExistentDelegues, [] { return true; });
    Installer(CrochetsDeLaGestionEleves().SupprimerDelegues, [&] { supprimes = true; });
    messages.ReponseParDefaut = ResultatMessage::Non;
    const TResultatImportSconet r = ImporterEnBase(0, JeuComplet());
    EXPECT_FALSE(r.Transfere) << r.Bilan;
    // The conversion also reports its failure through this global flag.
    EXPECT_TRUE(EchecMiseAJourEleves);
    EXPECT_FALSE(supprimes);
    EXPECT_FALSE(InfosBase().GestionEleves);
    EXPECT_EQ(NombreEleves(), 0u);
    EXPECT_TRUE(NomsResponsables().empty());
}

// Whether the second guardian is convened apart from the first.
TEST_F(ConversionSconetTest, TheSecondGuardiansFlagFollowsAddressAndTown)
{
    // Creation may fail when the civility already exists, and then the search finds it. Either way
    // the record is current when its number is read on the next line.
    ASSERT_TRUE(CreerCivilite("M.") || ChercherCiviliteParLibelle("M."));
    const uint32_t monsieur = XiNumeroCourant(cadre::Handle(TableCivilite));
    ASSERT_TRUE(CreerVille("PARIS"));
    const uint32_t paris = XiNumeroCourant(cadre::Handle(TableVille));
    ASSERT_TRUE(CreerVille("LYON"));
    const uint32_t lyon = XiNumeroCourant(cadre::Handle(TableVille));
    // CreerResponsable leaves the new guardian current, and the two changes that follow apply to
    // that record. The lambda returns a number, so it can use EXPECT but not ASSERT.
    const auto creer = [&](const std::string& nom, const std::string& adresse, const std::string& cp, uint32_t ville,
                           uint32_t civilite) {
        EXPECT_TRUE(CreerResponsable(nom, "X", adresse, civilite)) << nom;
        const uint32_t r = XiNumeroCourant(cadre::Handle(TableResponsable));
        ModifierCodePostalResponsableCourant(cp);
        ModifierVilleResponsableCourant(ville);
        return r;
    };
    const uint32_t premier = creer("PREMIER", "1 rue de la Paix", "75002", paris, monsieur);
    struct Cas {
        const char* Quoi;
        uint32_t Premier, Second;
        bool Attendu;
    };
    // Same address as PREMIER except for capitals and a final blank, differences the comparison
    // must ignore.
    const uint32_t memeAdresse = creer("MEME", "1 RUE DE LA PAIX ", "75002", paris, monsieur);
    // The address differs on purpose: with an empty civility the answer is still no, so the
    // civility is decisive before the address is.
    const uint32_t sansCivilite = creer("SANS", "9 autre rue", "75002", paris, CiviliteSansLibelle());
    const uint32_t autreLigne = creer("LIGNE", "2 rue de la Paix", "75002", paris, monsieur);
    const uint32_t autreCode = creer("CODE", "1 rue de la Paix", "75003", paris, monsieur);
    const uint32_t autreVille = creer("VILLE", "1 rue de la Paix", "75002", lyon, monsieur);
    // Line, postal code and town are each changed alone, so each one is shown to be enough by
    // itself for a separate convocation. A missing first guardian, number 0, also gives yes.
    for (const Cas& c : {Cas{"no first", 0, memeAdresse, true}, Cas{"empty civility", premier, sansCivilite, false},
                         Cas{"other line", premier, autreLigne, true}, Cas{"other postal code", premier, autreCode, true},
                         Cas{"same address, other town", premier, autreVille, true},
                         Cas{"same address (case, accents, blanks)", premier, memeAdresse, false}})
        EXPECT_EQ(SecondResponsableConvoque(c.Premier, c.Second), c.Attendu) << c.Quoi;
}

} // namespace test_transfert_sconet

namespace test_transfert_sconet {

TEST_F(ConversionSconetTest, EachTextOfTheMirrorStudentReachesTheBaseStudent)
{
    ASSERT_TRUE(CreerClasse("3A"));
    messages.ReponseParDefaut = ResultatMessage::Non;
    ASSERT_TRUE(ImporterEnBase(0, JeuComplet()).Transfere);
    const TEleve e = ElevesBase().at("MARTIN");
    // Follows the link from the base student to the mirror record it was made from.
    const TEleveGEP g = Lu<TEleveGEP>(TableEleveGEP, e.EleveGEP);
// Pairs a field of the base student with its mirror counterpart. It uses the local e and g, so it
// only works inside this test and is undefined right after the table. The names can differ between
// the two records, as with Email and EMail.
#define PAIRE(base, miroir) std::pair{TEXTE(e, TEleve, base), TEXTE(g, TEleveGEP, miroir)}
    const std::pair<std::string, std::string> paires[] = {
        PAIRE(Nom, Nom),           PAIRE(Prenom, Prenom),     PAIRE(Prenom2, Prenom2),
        PAIRE(Prenom3, Prenom3),   PAIRE(NumeroNational, NumeroNational), PAIRE(Telephone, Telephone),
        PAIRE(Adresse1, Adresse1), PAIRE(Adresse2, Adresse2), PAIRE(Adresse3, Adresse3),
        PAIRE(Adresse4, Adresse4), PAIRE(CodePostal, CodePostal), PAIRE(Email, EMail),
        PAIRE(NumeroDansEtablissement, NumeroDansEtablissement)};
#undef PAIRE
    for (const auto& [base, miroir] : paires)
        EXPECT_EQ(base, miroir);
    // The pairs would also agree if both sides were empty, so three known values are checked as
    // well.
    EXPECT_EQ(TEXTE(e, TEleve, Prenom), "Prénom1");
    EXPECT_EQ(TEXTE(e, TEleve, Telephone), "0612345678");
    EXPECT_EQ(TEXTE(e, TEleve, Adresse1), "1 rue de la Paix");
}

TEST_F(ConversionSconetTest, AnUpdateHandsTheStudentsEmailToAGuardianWithoutOneWhenAsked)
{
    ASSERT_TRUE(CreerClasse("3A"));
    messages.ReponseParDefaut = ResultatMessage::Non;
    ASSERT_TRUE(ImporterEnBase(0, JeuComplet()).Transfere);
    // Reads the base again at each call, so it gives the address as the latest import left it.
    const auto email = [](const std::string& nom) {
        const TEleve e = ElevesBase().at(nom);
        return TEXTE(e, TEleve, Email);
    };
    // Makes the student current before changing its address. An ASSERT that fails here leaves only
    // the lambda, not the test, though the failure is recorded.
    const auto poser = [](const std::string& nom, const std::string& adresse) {
        const TEleve e = ElevesBase().at(nom);
        ASSERT_TRUE(ChercherEleveParNomPrenomDate(nom, TEXTE(e, TEleve, Prenom), e.Date));
        ASSERT_TRUE(ModifierEmailEleveCourant(adresse));
    };
    poser("MARTIN", "eleve@exemple.fr");
    // No: every address stays where it is.
    messages.Recus.clear();
    // The files give no e-mail for this student, and the update does not blank the one in the
    // base.
    ASSERT_TRUE(ImporterEnBase(1, JeuComplet()).Transfere);
    const std::vector<std::string> refus = messages.Textes();
    // The question is asked once for the run, although the student has two guardians.
    EXPECT_EQ(std::count(refus.begin(), refus.end(), TraduireCle("VokDeGEPVoulezVTransferer")), 1);
    EXPECT_EQ(email("MARTIN"), "eleve@exemple.fr");
    // Yes: the first guardian takes it, the student loses it; asked once.
    messages.Recus.clear();
    // Changes the answer for the same update, so the only difference from the run above is the
    // yes.
    messages.ReponseParDefaut = ResultatMessage::Oui;
    ASSERT_TRUE(ImporterEnBase(1, JeuComplet()).Transfere);
    const std::vector<std::string> textes = messages.Textes();
    EXPECT_EQ(std::count(textes.begin(), textes.end(), TraduireCle("VokDeGEPVoulezVTransferer")), 1);
    // The address is moved, not copied: the student's field is empty afterwards.
    EXPECT_EQ(email("MARTIN"), "");
    ASSERT_TRUE(ChercherResponsablesEleve(EleveDIdent(ElevesBase().at("MARTIN").Ident)));
    const uint32_t premier = cadre::Article<TResponsablesEleve>(TableResponsablesEleve)->Responsable1;
    EXPECT_EQ(EMailResponsable(premier), "eleve@exemple.fr");
}

} // namespace test_transfert_sconet

namespace test_transfert_sconet {

// Student 1 of 3A, student 2 of 3B; student 1 left during the year when `sorti`.
std::string DeuxEleves(bool sorti)
{
    // Carries no options and no guardians, so only classes and exits can change between two runs.
    // The exit on 15/01/2009 falls after the start of the year, unlike that of student 3 in the
    // common file, so the student is still transferred. MARTIN has a national number; SMITH has
    // none.
    return FichierSconet("BEE_ELEVES", "<ELEVES>" +
                                           Eleve("1", "MARTIN",
                                                 "<ID_NATIONAL>1234567890A</ID_NATIONAL>" +
                                                     std::string(sorti ? "<DATE_SORTIE>15/01/2009</DATE_SORTIE>" : "")) +
                                           Eleve("2", "SMITH", "") + "</ELEVES><STRUCTURES>" + Structure("1", "3A", "D") +
                                           Structure("2", "3B", "D") + "</STRUCTURES>");
}

TEST_F(ConversionSconetTest, AnUpdateTakesALeaverOutOfItsClassAndMovesAStudentToItsDivisionsClass)
{
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe3A = XiNumeroCourant(cadre::Handle(TableClasse));
    messages.ReponseParDefaut = ResultatMessage::Non;
    ASSERT_TRUE(ImporterEnBase(0, Jeu(DeuxEleves(false))).Transfere);
    // Reads the base again at each call, so the same lambda serves before and after the update.
    const auto classeDe = [](const std::string& nom) { return ClasseDeEleve(EleveDIdent(ElevesBase().at(nom).Ident)); };
    ASSERT_EQ(classeDe("MARTIN"), classe3A);
    // Division 3B has no class in the base yet, so SMITH is created without one.
    ASSERT_EQ(classeDe("SMITH"), 0u);
    // 3B now has its class: SMITH goes into it; MARTIN left in January and leaves 3A.
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classe3B = XiNumeroCourant(cadre::Handle(TableClasse));
    messages.Recus.clear();
    ASSERT_TRUE(ImporterEnBase(1, Jeu(DeuxEleves(true))).Transfere);
    EXPECT_EQ(classeDe("SMITH"), classe3B);
    EXPECT_EQ(classeDe("MARTIN"), 0u);
    // The exit date is kept on the student, who stays in the base and only leaves the class.
    EXPECT_NE(Valeur(ElevesBase().at("MARTIN").DateSortieEtablissement), 0.0);
    const std::vector<std::string> textes = messages.Textes();
    // Both students count as updated: one for the change of class, the other for the exit.
    EXPECT_NE(std::find(textes.begin(), textes.end(), TraduireCleFormat("VokDeGepElevesMisAJour", {int64_t{2}})),
              textes.end());
}

} // namespace test_transfert_sconet

namespace test_transfert_sconet {

TEST_F(ConversionSconetTest, AnUpdateGivesTheStudentTheSubjectsOfItsOptionsAtTheirRank)
{
    ASSERT_TRUE(CreerClasse("3A"));
    messages.ReponseParDefaut = ResultatMessage::Non;
    ASSERT_TRUE(ImporterEnBase(0, JeuComplet()).Transfere);
    // The record number is kept for the whole test, since an update changes the student in place.
    const uint32_t martin = EleveDIdent(ElevesBase().at("MARTIN").Ident);
    uint32_t anglaisGEP = 0;
    // Looks for the mirror subject by its code, because its record number depends on the order of
    // the transfer.
    for (const uint32_t n : cadre::NumerosDansIndex(TableMatiereGEP, 0))
        if (const TMatiereGEP m = Lu<TMatiereGEP>(TableMatiereGEP, n); TEXTE(m, TMatiereGEP, Code) == "AGL1")
            anglaisGEP = n;
    ASSERT_NE(anglaisGEP, 0u);
    // The correspondence pass made the base subject of its option's GEP subject: the student takes it.
    const uint32_t anglais = MatiereDeMatiereGEP(anglaisGEP);
    ASSERT_NE(anglais, 0u);
    EXPECT_EQ(CodeMatiere(anglais), "AGL1");
    EXPECT_EQ(NombreMatieresDeEleve(martin), 1u);
    // The rank is the NUM_OPTION of the file, here "1".
    EXPECT_EQ(MatiereDeEleveAuRang(martin, 1), anglais);
    // An update leaves it as GEP gives it: no second subject is made.
    const uint32_t matieres = cadre::Nombre(TableMatiere);
    ASSERT_TRUE(ImporterEnBase(1, JeuComplet()).Transfere);
    EXPECT_EQ(cadre::Nombre(TableMatiere), matieres);
    EXPECT_EQ(NombreMatieresDeEleve(martin), 1u);
    EXPECT_EQ(MatiereDeEleveAuRang(martin, 1), anglais);
}

} // namespace test_transfert_sconet
