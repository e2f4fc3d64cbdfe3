/*
 * Runs the dBase export on filled bases and checks the files it writes, by field value, by field
 * order and by raw byte. The tests share one course: fill tables through their current records,
 * set the grid or filter when a case needs it, export into the test's folder, then read the files
 * back. Expected references are worked out from the live tables, as a rank in an index or as a
 * stored identifier, so the base must not change between the export and the comparison. Field
 * comparisons see values without their padding, which is why other checks go down to the bytes.
 * The last test exports a complete example base and has a separate Python reader count the
 * records.
 */
#include "exchange/dbase/FichiersDBasePrevisionEtEleves.h"

#include "exchange/dbase/FixtureExportDBase.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/OuvertureBase.h"
#include "model/records/Professeurs.h"
#include "platform/Installation.h"
#include "support/BaseOuverte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace dbase_prevision_eleves_test {

using namespace vok::test;
using namespace vok2dbase_test;
using namespace exportdbase;

// The text of a numeric field as the file holds it: right-aligned in its width.
std::string N(int64_t valeur, size_t largeur)
{
    // The text must fit the width, since the difference is unsigned. N(60, 6) gives four blanks
    // then "60".
    const std::string t = std::to_string(valeur);
    return std::string(largeur - t.size(), ' ') + t;
}
// A character field: the text, then blanks.
std::string C(const std::string& texte, size_t largeur) { return texte + std::string(largeur - texte.size(), ' '); }

// Adds to the export fixture the lookups the tests share: records keyed by a field, the rank
// expected in a reference column, and a file's field names.
class FichiersDBasePrevisionEtElevesTest : public Vok2DBaseTest {
protected:
    // Two records with the same value in the key field leave one entry, the later one. The size of
    // the result therefore counts distinct values, not records, so tests that need the record
    // count call Fichier as well.
    std::map<std::string, Article> Par(const char* fichier, const char* champ)
    {
        std::map<std::string, Article> v;
        for (const Article& a : Fichier(fichier))
            v[a.at(champ)] = a;
        return v;
    }
    // References in the files are positions in an index counted from 1, not record numbers. The
    // default index suits classes, groups, MEF and subjects; courses and distribution services are
    // ranked with 7, forecast services with 4. Passing another index would give a number that
    // looks plausible but belongs to another order.
    static std::string Rang(const cadre::Table& t, uint32_t n, int32_t index = 3)
    {
        return std::to_string(XiPositionDeArticle(cadre::Handle(t), n, index));
    }
    // The names of a file's fields in their order.
    std::vector<std::string> Champs(const char* fichier)
    {
        TFichierDBase f;
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which doesn't
        // compile in a function that returns one.
        EXPECT_TRUE(DBaseOuvrir(dossier.Fichier(fichier), f));
        std::vector<std::string> noms;
        for (const TChampDBase& c : f.Champs)
            noms.push_back(c.Nom);
        DBaseFermer(f);
        return noms;
    }
};

// Every value of the forecast, student and reference files on the shared fixture, and the current records
// of the tables read along the way as they were.
TEST_F(FichiersDBasePrevisionEtElevesTest, ValeursDesFichiers)
{
    const DonneesPrevisionEtEleves d = RemplirPrevisionEtEleves();
    auto* r = cadre::Article<TResponsable>(TableResponsable);
    ASSERT_TRUE(XiLireArticle(r, d.Responsable));
    // A value far from any rank here: the export holds a single guardian, so a file that wrote a
    // position instead of Ident would not show 57.
    r->Ident = 57;
    ASSERT_TRUE(XiModifier(r));
    // A third calendar whose only period carries an alternation, a fourth of an unknown model.
    ASSERT_TRUE(CreerCalendrier("Quinzaines", 2, 3));
    const uint32_t quinzaines = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(ChercherAlternanceDeCode("X7"));
    const uint32_t q1 = XiNumeroCourant(HandleAlternances());
    TPeriode* periodes = HandlePeriodes();
    // Makes the first period of that index current; the relation just after takes its number from
    // there, then ties it to the alternation and the "Quinzaines" calendar.
    ASSERT_TRUE(XiPremier(periodes, IndexPeriodeDomaine));
    ASSERT_TRUE(CreerRelation(q1, XiNumeroCourant(periodes), quinzaines));
    ASSERT_TRUE(CreerCalendrier("Autre", 7, 4));
    const uint32_t autre = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("Année", S::Toutes(), autre));

    // A text longer than its field is cut to it.
    auto* el = cadre::Article<TEleve>(TableEleve);
    ASSERT_TRUE(XiLireArticle(el, d.Eleves[0]));
    // Thirteen characters go into the record. The DIV column further down must give back "6EME B",
    // the first six.
    cadre::PoserTexte(el, offsetof(TEleve, NomDivisionGEP), sizeof el->NomDivisionGEP, "6EME BILANGUE");
    ASSERT_TRUE(XiModifier(el));

    // The current records the export reads around.
    const std::pair<const cadre::Table*, uint32_t> courants[] = {
        {&TableClasse, d.Classe}, {&groupes::TableGroupe, d.Groupe}, {&TableLieu, d.Lyon},
        {&TablePays, d.France},   {&TableMEF, d.Mef1},              {&TablePeriode, XiNumeroCourant(periodes)},
        {&TableCalendrier, d.Trimestres}};
    // Comes after all the creations above, because adding or reading a record moves its table's
    // current record. Once the export has run, each table must still stand on the number noted in
    // the list.
    for (const auto& [table, n] : courants)
        ASSERT_TRUE(XiLireArticle(cadre::Handle(*table), n));
    ASSERT_TRUE(Exporter().Reussi);
    for (const auto& [table, n] : courants)
        EXPECT_EQ(XiNumeroCourant(cadre::Handle(*table)), n) << table->nom;

    const auto mefs = Par("VOK_MEF.DBF", "CODE");
    // Fatal, because the at() calls that follow would throw on a missing key and end the test with
    // a less useful message.
    ASSERT_EQ(mefs.size(), 2u);
    EXPECT_EQ(mefs.at("6EME").at("CODE2"), "1");
    EXPECT_EQ(mefs.at("6EME").at("LIBELLEC"), "6E");
    EXPECT_EQ(mefs.at("6EME").at("IDENT"), Rang(TableMEF, d.Mef1));
    EXPECT_EQ(mefs.at("6EME").at("NUMERO"), "10010012110");
    EXPECT_EQ(mefs.at("6EME").at("LIBELLEL"), "SIXIEME BILANGUE");
    const std::vector<Article> classesMEF = Fichier("VOK_RELATIONCLASSEMEF.DBF");
    ASSERT_EQ(classesMEF.size(), 1u);
    EXPECT_EQ(classesMEF[0].at("CLASSE"), Rang(TableClasse, d.Classe));
    EXPECT_EQ(classesMEF[0].at("MEF"), Rang(TableMEF, d.Mef1));
    const std::vector<Article> matieresMEF = Fichier("VOK_RELATIONMATIEREMEF.DBF");
    ASSERT_EQ(matieresMEF.size(), 2u);
    EXPECT_EQ(matieresMEF[0].at("DURCLASET"), "180");
    EXPECT_EQ(matieresMEF[0].at("DURDEDET"), "60");
    EXPECT_EQ(matieresMEF[0].at("DESACTIVE"), "0");

    // The service of two subject-MEF relations carries the second one's MEF; the one of none is all blank.
    const std::vector<Article> services = Fichier("VOK_SERVICEPREV.DBF");
    ASSERT_EQ(services.size(), 2u);
    // The order of the two services in the file is not assumed: the filled one is found by its
    // IDENT, and the other is then whichever of the two is left.
    const auto plein = std::find_if(services.begin(), services.end(), [](const Article& a) { return !a.at("IDENT").empty(); });
    ASSERT_NE(plein, services.end());
    EXPECT_EQ(plein->at("IDENT"), Rang(TableServicePrevisionnel, d.ServiceDeuxRelations, 4));
    EXPECT_EQ(plein->at("MEF"), Rang(TableMEF, d.Mef2));
    EXPECT_EQ(plein->at("CLASSE"), Rang(TableClasse, d.Classe));
    EXPECT_EQ(plein->at("MATIERE"), Rang(TableMatiere, d.Maths));
    EXPECT_EQ(plein->at("DUREESERV"), "270");
    EXPECT_EQ(plein->at("DUREEDED"), "60");
    EXPECT_EQ(plein->at("EFFECTIF"), "27");
    const Article& vide = services[plein == services.begin() ? 1 : 0];
    // Numeric columns are included: a service without a relation must leave them blank, not write
    // 0.
    for (const auto& [champ, valeur] : vide)
        EXPECT_EQ(valeur, "") << champ;

    const std::vector<Article> lieux = Fichier("VOK_LIEU.DBF");
    ASSERT_EQ(lieux.size(), 1u);
    EXPECT_EQ(lieux[0].at("NDEP"), "0");
    EXPECT_EQ(lieux[0].at("PAYS"), "France");
    EXPECT_EQ(lieux[0].at("LIBELLE"), "Lyon 3e");
    const auto pays = Par("VOK_PAYS.DBF", "NOM");
    // Countries, like towns and guardians, are referred to by their stored identifier, unlike
    // classes or MEF, which go by rank.
    EXPECT_EQ(pays.at("France").at("IDENT"), std::to_string(cadre::IdentDe(TablePays, d.France)));
    EXPECT_EQ(pays.at("France").at("NAT"), "française");
    EXPECT_EQ(pays.at("France").at("CODE"), "FRA");

    // Guardians by their Ident, never by a rank.
    const std::vector<Article> liens = Fichier("VOK_RESPONSABLESELEVE.DBF");
    ASSERT_EQ(liens.size(), 3u);
    for (const Article& l : liens) {
        EXPECT_EQ(l.at("IRESP1"), "57");
        EXPECT_EQ(l.at("R1CONVOC"), "1");
        // No second guardian gives 0 here, whereas an unused group column or a missing leaving
        // date is left blank.
        EXPECT_EQ(l.at("IRESP2"), "0");
    }
    const std::vector<Article> responsables = Fichier("VOK_RESPONSABLE.DBF");
    ASSERT_EQ(responsables.size(), 1u);
    // The order matters as much as the names: the password's place below is added up from the
    // widths of the fields before it, so moving a column means redoing that sum.
    EXPECT_EQ(Champs("VOK_RESPONSABLE.DBF"),
              (std::vector<std::string>{"IDENT", "ICIVILIT", "NOM", "PRENOMS", "ADRESSE1", "ADRESSE2", "ADRESSE3",
                                        "ADRESSE4", "CODEPOST", "IVILLE", "IPAYS", "EMAIL", "SEULRESP", "DESTBULL",
                                        "MOTPASSE", "TELEPHON", "PORTABLE", "TELBUR", "SMS", "ISITUAT", "ICATSOC"}));
    EXPECT_EQ(responsables[0].at("IDENT"), "57");
    EXPECT_EQ(responsables[0].at("IVILLE"), std::to_string(cadre::IdentDe(TableVille, d.Ville)));
    EXPECT_EQ(responsables[0].at("IPAYS"), std::to_string(cadre::IdentDe(TablePays, d.France)));
    EXPECT_EQ(responsables[0].at("ADRESSE1"), "3 rue des Lilas");
    // The password's coded bytes as the record holds them, no code page between.
    const std::vector<uint8_t> o = Octets(dossier / "VOK_RESPONSABLE.DBF");
    const uint8_t code[16] = {'K', 0xE9, 'x', '7', 'p', 'Q', 0x82, 'z', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    // 706 is the header: 32 bytes, 21 descriptors of 32, and 2 closing bytes. Then come the
    // record's deletion mark, 1 byte, and the fields from IDENT to DESTBULL in order, the four
    // address lines taking 32 each. The password starts at byte 961.
    const size_t motDePasse = 706 + 1 + 6 + 6 + 20 + 25 + 4 * 32 + 5 + 6 + 6 + 50 + 1 + 1;
    // Keeps the iterators below inside the buffer should the file come out shorter than expected.
    ASSERT_GE(o.size(), motDePasse + 16);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + motDePasse, o.begin() + motDePasse + 16),
              std::vector<uint8_t>(std::begin(code), std::end(code)));

    const std::vector<Article> eleves = Fichier("VOK_ELEVE.DBF");
    ASSERT_EQ(eleves.size(), 3u);
    for (const Article& e : eleves) {
        // The country's name, not its nationality.
        EXPECT_EQ(e.at("NAT"), "France");
        EXPECT_EQ(e.at("LIEUN"), "Lyon 3e");
        EXPECT_EQ(e.at("NGEP"), "0");
        EXPECT_EQ(e.at("NETAB"), "12345");
        EXPECT_EQ(e.at("DATEN"), "20090706");
        EXPECT_EQ(e.at("IMEF"), Rang(TableMEF, d.Mef1));
        EXPECT_EQ(e.at("ICLASSE"), Rang(TableClasse, d.Classe));
        EXPECT_EQ(e.at("IG1"), Rang(groupes::TableGroupe, d.Groupe));
        EXPECT_EQ(e.at("IG2"), "");
        EXPECT_EQ(e.at("IREGIME"), Rang(TableRegime, d.Regime));
        EXPECT_EQ(e.at("IREGSORT"), Rang(TableRegimeSortie, d.RegimeSortie));
        EXPECT_EQ(e.at("IVILLE"), std::to_string(cadre::IdentDe(TableVille, d.Ville)));
        EXPECT_EQ(e.at("DATESORT"), "");
    }
    EXPECT_EQ(Par("VOK_ELEVE.DBF", "PRENOM").at("Léa").at("DIV"), "6EME B");
    const std::vector<Article> matieres = Fichier("VOK_MATIEREELEVE.DBF");
    ASSERT_EQ(matieres.size(), 3u);
    EXPECT_EQ(matieres[0].at("IMAT"), Rang(TableMatiere, d.Maths));
    EXPECT_EQ(matieres[0].at("ORDRE"), "1");
    // The column itself must be missing, not merely blank: a blank one would still have its key in
    // the record.
    EXPECT_EQ(matieres[0].count("IDENT"), 0u);

    const std::vector<Article> servicesRepart = Fichier("VOK_SERVICEREPART.DBF");
    ASSERT_EQ(servicesRepart.size(), 1u);
    EXPECT_EQ(servicesRepart[0].at("IDENT"), Rang(TableServiceRepartition, d.ServiceRepartition, 7));
    EXPECT_EQ(servicesRepart[0].at("ETATSERV"), "NonAttribue");
    EXPECT_EQ(servicesRepart[0].at("MATIERE"), Rang(TableMatiere, d.Maths));
    const std::vector<Article> partsCours = Fichier("VOK_RELATIONSERVICEREPARTCOURS.DBF");
    ASSERT_EQ(partsCours.size(), 1u);
    // The files must agree with each other: the link carries the same number that the service's
    // own record shows as IDENT, as the course link does further down with the forecast service.
    EXPECT_EQ(partsCours[0].at("SERVICE"), servicesRepart[0].at("IDENT"));
    EXPECT_EQ(partsCours[0].at("COURS"), Rang(TableCours, d.Cours, 7));
    EXPECT_EQ(partsCours[0].at("DUREE"), "120");
    EXPECT_EQ(partsCours[0].at("PROFESSEUR"), Rang(TableProfesseur, d.Professeur));
    const std::vector<Article> classesRepart = Fichier("VOK_RELATIONSERVICEREPARTCLASSE.DBF");
    ASSERT_EQ(classesRepart.size(), 1u);
    EXPECT_EQ(classesRepart[0].at("CLASSE"), Rang(TableClasse, d.Classe));
    const std::vector<Article> coursServices = Fichier("VOK_RELATIONCOURSSERVICEPREV.DBF");
    ASSERT_EQ(coursServices.size(), 1u);
    EXPECT_EQ(coursServices[0].at("COURS"), Rang(TableCours, d.Cours, 7));
    EXPECT_EQ(coursServices[0].at("SERVPREV"), plein->at("IDENT"));
    EXPECT_EQ(coursServices[0].at("LIENIMPOSS"), "0");

    const auto regimes = Par("VOK_REGIME.DBF", "LIBL");
    EXPECT_EQ(regimes.at("Interne du soir").at("NREG"), Rang(TableRegime, d.Regime));
    const auto sorties = Par("VOK_REGIMESORTIE.DBF", "CODE");
    EXPECT_EQ(sorties.at("LIB").at("DESC"), "Sortie libre");

    // The calendars: the trimesters' three periods in order, the semesters' period once (its alternated
    // relation left out), nothing for the calendar whose period carries an alternation.
    std::map<std::string, std::vector<Article>> parCalendrier;
    for (const Article& a : Fichier("VOK_CALENDRIER.DBF"))
        parCalendrier[a.at("NCAL")].push_back(a);
    // A calendar missing from the file gives an empty list here, which the size check reports. The
    // reference stays valid while later lookups add keys, since a std::map does not move its
    // elements.
    const std::vector<Article>& t = parCalendrier[std::to_string(d.Trimestres)];
    ASSERT_EQ(t.size(), 3u);
    std::vector<std::string> ordres;
    for (const Article& a : t) {
        ordres.push_back(a.at("ORDRE"));
        EXPECT_EQ(a.at("NOM"), "T");
        EXPECT_EQ(a.at("NP"), "3");
    }
    // Sorted first, so the check asks for the orders 1, 2 and 3 once each and not for a sequence
    // of records in the file.
    std::sort(ordres.begin(), ordres.end());
    EXPECT_EQ(ordres, (std::vector<std::string>{"1", "2", "3"}));
    const auto troisieme = std::find_if(t.begin(), t.end(), [](const Article& a) { return a.at("ORDRE") == "3"; });
    ASSERT_NE(troisieme, t.end());
    // The third trimester covers weeks 27 to 52: DOM26 must be 0 and DOM27 must be 1.
    for (int32_t s = 1; s <= 52; ++s)
        EXPECT_EQ(troisieme->at("DOM" + std::to_string(s)), s >= 27 ? "1" : "0") << s;
    const std::vector<Article>& s = parCalendrier[std::to_string(d.Semestres)];
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].at("NOM"), "S");
    EXPECT_EQ(s[0].at("ORDRE"), "1");
    // Looked up with count, because the [] used for the other calendars would create the entry
    // whose absence is being checked.
    EXPECT_EQ(parCalendrier.count(std::to_string(quinzaines)), 0u);
    ASSERT_EQ(parCalendrier[std::to_string(autre)].size(), 1u);
    // The calendar made with model 7 is still exported, with a blank name where the trimesters
    // have "T" and the semesters "S".
    EXPECT_EQ(parCalendrier[std::to_string(autre)][0].at("NOM"), "");
}

// The texts the files take from the tables' shared field groups (names, first names, abbreviation, postal
// address) and from the establishment, each at its place: the establishment's record byte for byte, the
// others field by field, their places worked out from the file's own descriptors.
TEST_F(FichiersDBasePrevisionEtElevesTest, TextesDesGroupesOctetParOctet)
{
    const DonneesPrevisionEtEleves d = RemplirPrevisionEtEleves();
    // Reads the record, sets the given texts by member offset and width, and writes it back;
    // members not listed keep their values. A failed assertion inside leaves only the lambda, so
    // the test goes on with the failure recorded.
    const auto poser = [](const cadre::Table& table, uint32_t numero,
                          std::initializer_list<std::tuple<uint16_t, uint16_t, const char*>> textes) {
        void* h = cadre::Handle(table);
        ASSERT_TRUE(XiLireArticle(h, numero));
        for (const auto& [membre, largeur, texte] : textes)
            cadre::PoserTexte(h, membre, largeur, texte);
        ASSERT_TRUE(XiModifier(h));
    };
// Takes the offset and the size from the same member, so that a text cannot be set with the width
// of another field.
#define VOK_T(T, champ, texte) std::tuple<uint16_t, uint16_t, const char*>{offsetof(T, champ), sizeof(T::champ), texte}
    void* etablissements = cadre::Handle(TableEtablissement);
    ASSERT_TRUE(XiPremier(etablissements, 3));
    const uint32_t etablissement = XiNumeroCourant(etablissements);
    poser(TableEtablissement, etablissement,
          {VOK_T(TEtablissement, Nom, "Lycee des Tilleuls"), VOK_T(TEtablissement, Adresse, "8 rue des Tilleuls"),
           VOK_T(TEtablissement, NumeroRNE, "0699999Z"), VOK_T(TEtablissement, CP, "69002"),
           VOK_T(TEtablissement, Ville, "Lyon"), VOK_T(TEtablissement, Academie, "Lyon"),
           VOK_T(TEtablissement, Departement, "Rhone"), VOK_T(TEtablissement, TelSecretariat, "0401020304"),
           VOK_T(TEtablissement, TelScolarite, "0405060708"), VOK_T(TEtablissement, Fax, "0409101112")});
    // Set through its own function and not as a text. The file shows it as "     2", right-aligned
    // in six characters between the address and the establishment's number.
    ASSERT_TRUE(ModifierGenreEtablissement(etablissement, 2));
    poser(TableResponsable, d.Responsable,
          {VOK_T(TResponsable, Prenoms, "Anne Marie"), VOK_T(TResponsable, Adresse2, "Batiment C"),
           VOK_T(TResponsable, Adresse3, "Escalier 2"), VOK_T(TResponsable, Adresse4, "BP 12"),
           VOK_T(TResponsable, CodePostal, "69001"), VOK_T(TResponsable, Telephone, "0401020304"),
           VOK_T(TResponsable, TelephonePortable, "0611223344"), VOK_T(TResponsable, AutreTelephone, "0478787878")});
    const uint32_t eleve = d.Eleves.front();
    poser(TableEleve, eleve,
          {VOK_T(TEleve, Prenom2, "Paul"), VOK_T(TEleve, Prenom3, "Louis"), VOK_T(TEleve, Adresse1, "2 quai Nord"),
           VOK_T(TEleve, Adresse4, "Cedex 3"), VOK_T(TEleve, CodePostal, "69003")});
    poser(TableProfesseur, d.Professeur, {VOK_T(TProfesseur, Prenom, "Luc"), VOK_T(TProfesseur, Abreviation, "MLUC")});
#undef VOK_T
    ASSERT_TRUE(Exporter().Reussi);

    // The text must not be longer than the width. An empty text gives a field full of blanks, as
    // ADRESSE2 of the student expects below.
    const auto bloc = [](const std::string& texte, size_t largeur) {
        return texte + std::string(largeur - texte.size(), ' ');
    };
    // The leading blank is the record's deletion mark, here not deleted. With it the widths add up
    // to 690: 1 + 255 + 255 + 6 + 8 + 5 + 30 + 30 + 40 + 3 × 20.
    const std::string etab = " " + bloc("Lycee des Tilleuls", 255) + bloc("8 rue des Tilleuls", 255) + "     2" +
                             bloc("0699999Z", 8) + bloc("69002", 5) + bloc("Lyon", 30) + bloc("Lyon", 30) +
                             bloc("Rhone", 40) + bloc("0401020304", 20) + bloc("0405060708", 20) +
                             bloc("0409101112", 20);
    const std::vector<uint8_t> o = Octets(dossier / "VOK_ETAB.DBF");
    // The header of 11 fields takes 32 + 11 × 32 + 2 = 386 bytes, then comes one record, then the
    // end-of-file byte, which the comparison below leaves out.
    ASSERT_EQ(o.size(), 386u + 690u + 1u);
    EXPECT_EQ(std::string(o.begin() + 386, o.end() - 1), etab);

    // A field of a record: its bytes as the file holds them, after the header and the fields before it.
    const auto champ = [&](const char* fichier, uint32_t article, const std::string& nom) {
        const std::vector<uint8_t> f = Octets(dossier / fichier);
        // Both sizes are 16-bit, low byte first: the header's length at bytes 8 and 9, the
        // record's at 10 and 11.
        const size_t entete = f[8] | f[9] << 8, taille = f[10] | f[11] << 8;
        // Starts at 1 to step over the deletion mark, which has no descriptor of its own.
        size_t position = 1;
        // Descriptors are 32 bytes each, from byte 32. The bound keeps the loop off the header's
        // closing bytes: with a header of 386, the last descriptor read starts at 352 and the
        // next, at 384, would not fit.
        for (size_t descripteur = 32; descripteur + 32 <= entete; descripteur += 32) {
            const size_t largeur = f[descripteur + 16];
            // The name is read up to its first zero byte, so CODEPOST matches whatever its
            // padding, and PRENOM does not match PRENOM2.
            if (std::string(reinterpret_cast<const char*>(&f[descripteur])) == nom)
                return std::string(f.begin() + entete + article * taille + position,
                                   f.begin() + entete + article * taille + position + largeur);
            position += largeur;
        }
        // An unknown field gives a text that none of the expected values equals, so a renamed
        // column fails the comparison instead of reading elsewhere.
        return std::string("absent");
    };
    // Ranks count from 1 and the records of a file from 0. This relies on the export writing
    // students and teachers in the order of index 3.
    const uint32_t rangEleve = XiPositionDeArticle(cadre::Handle(TableEleve), eleve, 3) - 1;
    const uint32_t rangProf = XiPositionDeArticle(cadre::Handle(TableProfesseur), d.Professeur, 3) - 1;
    // The expected bytes include the padding, which the field comparisons of the other tests
    // cannot see. ADRESSE1 of the guardian and NOM of the teacher are not set above: they come
    // from the shared filling.
    const struct {
        const char* fichier;
        uint32_t article;
        const char* champ;
        std::string octets;
    } cas[] = {
        {"VOK_RESPONSABLE.DBF", 0, "PRENOMS", bloc("Anne Marie", 25)},
        {"VOK_RESPONSABLE.DBF", 0, "ADRESSE1", bloc("3 rue des Lilas", 32)},
        {"VOK_RESPONSABLE.DBF", 0, "ADRESSE2", bloc("Batiment C", 32)},
        {"VOK_RESPONSABLE.DBF", 0, "ADRESSE3", bloc("Escalier 2", 32)},
        {"VOK_RESPONSABLE.DBF", 0, "ADRESSE4", bloc("BP 12", 32)},
        {"VOK_RESPONSABLE.DBF", 0, "CODEPOST", bloc("69001", 5)},
        {"VOK_RESPONSABLE.DBF", 0, "TELEPHON", bloc("0401020304", 20)},
        {"VOK_RESPONSABLE.DBF", 0, "PORTABLE", bloc("0611223344", 20)},
        {"VOK_RESPONSABLE.DBF", 0, "TELBUR", bloc("0478787878", 20)},
        {"VOK_ELEVE.DBF", rangEleve, "PRENOM2", bloc("Paul", 25)},
        {"VOK_ELEVE.DBF", rangEleve, "PRENOM3", bloc("Louis", 25)},
        {"VOK_ELEVE.DBF", rangEleve, "ADRESSE1", bloc("2 quai Nord", 32)},
        {"VOK_ELEVE.DBF", rangEleve, "ADRESSE2", bloc("", 32)},
        {"VOK_ELEVE.DBF", rangEleve, "ADRESSE4", bloc("Cedex 3", 32)},
        {"VOK_ELEVE.DBF", rangEleve, "CODEPOST", bloc("69003", 5)},
        {"VOK_PROFESSEUR.DBF", rangProf, "NOM", bloc("Martin", 30)},
        {"VOK_PROFESSEUR.DBF", rangProf, "PRENOM", bloc("Luc", 16)},
        {"VOK_PROFESSEUR.DBF", rangProf, "ABREVIAT", bloc("MLUC", 5)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(champ(c.fichier, c.article, c.champ), c.octets) << c.fichier << " " << c.champ;
}

// The group columns: at least 20, between ICLASSE and IREGIME; as many as the student in the most groups
// needs, each student's ranks in his own columns and the others blank.
TEST_F(FichiersDBasePrevisionEtElevesTest, ColonnesDesGroupes)
{
    const DonneesPrevisionEtEleves d = RemplirPrevisionEtEleves();
    // The full column list for n groups: 24 fixed fields, then IG1 to IGn, then 5 more. With 25
    // groups that makes 54 fields.
    const auto champsAttendus = [](uint32_t n) {
        std::vector<std::string> v;
        for (const char* c : {"IDENT", "NOM", "PRENOM", "PRENOM2", "PRENOM3", "NNA", "DATEN", "LIEUN",
                                                "NAT", "SEXE", "ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOST",
                                                "IVILLE", "IPAYS", "IMEF", "RED", "DIV", "NGEP", "NETAB", "MAIL", "ICLASSE"})
            v.push_back(c);
        for (uint32_t k = 1; k <= n; ++k)
            v.push_back("IG" + std::to_string(k));
        for (const char* c : {"IREGIME", "IREGSORT", "TELEPHON", "SMS", "DATESORT"})
            v.push_back(c);
        return v;
    };
    ASSERT_TRUE(Exporter().Reussi);
    EXPECT_EQ(Champs("VOK_ELEVE.DBF"), champsAttendus(20));

    // The second student joins a part that 24 more groups hold: 25 groups, 25 columns.
    const uint32_t partie = Partie("Latin", d.Classe);
    ASSERT_TRUE(CreerRelationRessourceEleve(partie, d.Eleves[1], 3));
    // The student is already in this group, so the 24 created below bring him to 25.
    std::vector<uint32_t> groupes = {d.Groupe};
    for (int32_t g = 1; g <= 24; ++g) {
        ASSERT_TRUE(groupes::CreerGroupe("L" + std::to_string(g)));
        groupes.push_back(XiNumeroCourant(cadre::Handle(groupes::TableGroupe)));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupes.back(), partie, 3));
    }
    // A group whose record is gone counts for nobody.
    ASSERT_TRUE(groupes::CreerGroupe("Parti"));
    const uint32_t parti = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // The relation is made while the group still exists; the deletion that follows takes no number
    // and acts on the current record, the group just created. Were it counted, the student would
    // need 26 columns and not 25.
    ASSERT_TRUE(CreerRelationGroupeComposante(parti, partie, 3));
    ASSERT_TRUE(XiSupprimer(cadre::Handle(groupes::TableGroupe)));
    // The calculation is expected to list a student's groups by ascending record number, whatever
    // the order in which they were created or joined.
    std::sort(groupes.begin(), groupes.end());

    const TGroupesDesEleves calcul = CalculerGroupesDesEleves();
    EXPECT_EQ(calcul.NombreColonnes, 25u);
    EXPECT_EQ(calcul.DeLEleve(d.Eleves[1]), groupes);
    EXPECT_EQ(calcul.DeLEleve(d.Eleves[0]), std::vector<uint32_t>{d.Groupe});
    // A student number the calculation has not met gives an empty list.
    EXPECT_TRUE(calcul.DeLEleve(999999).empty());

    ASSERT_TRUE(Exporter().Reussi);
    EXPECT_EQ(Champs("VOK_ELEVE.DBF"), champsAttendus(25));
    const std::vector<uint8_t> o = Octets(dossier / "VOK_ELEVE.DBF");
    // The header for 54 fields: 34 fixed bytes plus 32 for each descriptor, 1762 in all.
    EXPECT_EQ(octets::GetU16(o.data() + 8), 34 + 32 * 54);
    // A record is 589 bytes with 20 group columns, and the five extra ones add 6 bytes each: 619.
    EXPECT_EQ(octets::GetU16(o.data() + 10), 589 + 5 * 6);
    const auto eleves = Par("VOK_ELEVE.DBF", "PRENOM");
    // IG1 holds the group with the lowest record number, IG2 the next, and so on. The value
    // written is the group's rank in its index, not that record number.
    for (size_t k = 0; k < 25; ++k)
        EXPECT_EQ(eleves.at("Hugo").at("IG" + std::to_string(k + 1)), Rang(groupes::TableGroupe, groupes[k])) << k;
    EXPECT_EQ(eleves.at("Léa").at("IG1"), Rang(groupes::TableGroupe, d.Groupe));
    for (size_t k = 2; k <= 25; ++k)
        EXPECT_EQ(eleves.at("Léa").at("IG" + std::to_string(k)), "") << k;
}

TEST_F(FichiersDBasePrevisionEtElevesTest, NumeroDansLEtablissement)
{
    // A long number is cut to its leading digits: "12345678901" gives 12345. A letter makes the
    // result 0 instead of keeping what came before it, so "12A45" is not 12. A sign is accepted in
    // front of digits, a sign alone gives 0, and leading zeros do not count.
    const std::pair<const char*, int32_t> cas[] = {{"12345678901", 12345}, {"AB123", 0}, {"123", 123}, {"", 0},
                                                   {"12A45", 0},          {"-12", -12}, {"+7", 7},    {"-", 0},
                                                   {"00042", 42}};
    for (const auto& [texte, nombre] : cas)
        EXPECT_EQ(NumeroEtablissementEleve(texte), nombre) << texte;
}

// The constants file, every byte: one record of the grid, the half-board range, the program's version and
// the export's date; the day bytes found from the base's first day of the week.
TEST_F(FichiersDBasePrevisionEtElevesTest, ConstantesOctetParOctet)
{
    // A reference to the open base's own settings: what is changed here is what the next export
    // reads, including the exports of the loop at the end.
    TypeInfosBase& infos = InfosBase();
    infos.NombrePlacesParHeure = 1;
    infos.MiJournee.DebutMiJournee = 4;
    infos.MiJournee.DebutApresMidi = 5;
    ASSERT_TRUE(Exporter().Reussi);
    // In order: deletion mark, first and last dates, seven day flags from Monday, then the
    // numbers, right-aligned. One place an hour gives a length of 60 minutes, and the half-board
    // places 4 and 5 come out as minutes 720 and 780, one place apart. The whole is 335 bytes.
    std::string article = " 2029090320300901" + std::string("11111") + "00" + N(4, 2) + N(5, 2) + N(8, 6) + N(1, 6) +
                          N(60, 6) + N(720, 5) + N(780, 5) + C("VOK", 255) + N(13, 4) + N(0, 4) + N(5, 4) + N(7, 4) +
                          "20291009";
    const std::vector<uint8_t> o = Octets(dossier / "VOK_CONSTANTE.DBF");
    // 738 is the header for 22 fields: 32 + 22 × 32 + 2. The one record and the end-of-file byte
    // follow.
    ASSERT_EQ(o.size(), 738u + 335 + 1);
    EXPECT_EQ(octets::GetU32(o.data() + 4), 1u);
    EXPECT_EQ(std::string(o.begin() + 738, o.begin() + 738 + 335), article);
    EXPECT_EQ(o.back(), 0x1A);
    // Each field's descriptor: name, type, length, no decimals.
    const std::pair<const char*, uint8_t> champs[] = {
        {"PREMDATE", 8}, {"DERDATE", 8},    {"LUNDI", 1},      {"MARDI", 1},      {"MERCREDI", 1}, {"JEUDI", 1},
        {"VENDREDI", 1}, {"SAMEDI", 1},     {"DIMANCHE", 1},   {"DEBPENSION", 2}, {"FINPENSION", 2}, {"PLACEPARJ", 6},
        {"PLACEPARH", 6}, {"DUREESEQ", 6},  {"DEBMNPENSI", 5}, {"FINMNPENSI", 5}, {"VERPROD", 255}, {"VERVERS", 4},
        {"VERSOUS", 4},  {"VERREAL", 4},    {"VERSSREA", 4},   {"IMPDATE", 8}};
    for (size_t i = 0; i < std::size(champs); ++i) {
        const uint8_t* c = o.data() + 32 + 32 * i;
        // Compared over all 11 bytes, so anything left behind the name in the descriptor would
        // show.
        std::vector<uint8_t> nom(11, 0);
        std::copy_n(champs[i].first, std::strlen(champs[i].first), nom.begin());
        EXPECT_EQ(std::vector<uint8_t>(c, c + 11), nom) << i;
        // Dates are the first two fields and the last, the only character field is VERPROD at
        // index 16, and the rest are numeric, the day flags included.
        const char type = i < 2 || i == 21 ? 'D' : i == 16 ? 'C' : 'N';
        EXPECT_EQ(c[11], type) << i;
        EXPECT_EQ(c[16], champs[i].second) << i;
        EXPECT_EQ(c[17], 0) << i;
    }

    // Monday open, Tuesday closed, Sunday open, in a week from Monday and then from Sunday.
    struct Cas {
        int32_t premier;
        std::array<bool, 7> jours;
        std::map<std::string, std::string> attendu;
    };
    // The flags are places in the week, not fixed days, and the first day is 2 for Monday or 1 for
    // Sunday. With the same flags, 2 gives Monday the first flag, 1, and Tuesday the second, 0.
    // With 1, Sunday takes the first, Monday the second, 0, Tuesday the third, 1, and Saturday the
    // last, 1.
    const Cas cas[] = {
        {2, {true, false, true, true, true, false, true}, {{"LUNDI", "1"}, {"MARDI", "0"}, {"SAMEDI", "0"}, {"DIMANCHE", "1"}}},
        {1, {true, false, true, true, true, false, true}, {{"LUNDI", "0"}, {"MARDI", "1"}, {"SAMEDI", "1"}, {"DIMANCHE", "1"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.premier);
        infos.PremierJour = c.premier;
        infos.JoursOuvres = c.jours;
        ASSERT_TRUE(Exporter().Reussi);
        const std::vector<Article> a = Fichier("VOK_CONSTANTE.DBF");
        ASSERT_EQ(a.size(), 1u);
        for (const auto& [champ, valeur] : c.attendu)
            EXPECT_EQ(a[0].at(champ), valeur) << champ;
    }
}

// The hours of the grid: one record a slot, its texts, hours through the date writer and flags; the
// sequences while the grid has them.
TEST_F(FichiersDBasePrevisionEtElevesTest, HeuresDeLaGrille)
{
    TypeInfosBase& infos = InfosBase();
    infos.NombrePlacesParJour = 10;
    // Fewer hours than places, so that only the first three of the ten slots have a sequence and
    // the others show what is written without one.
    infos.NombreHeuresParJour = 3;
    infos.AvecSequences = true;
    // Called once the counts above are set and before the loop fills the ten slots.
    AllouerHoraires(-1);
    CreerSequences();
    for (int32_t k = 0; k < 10; ++k) {
        FixerTexteHoraire(GenreHoraireDebut, k, k == 1 ? "00h00" : "08h0" + std::to_string(k));
        // Hours are fractions of a day: 8h00 is 480 / 1440. The divisor is a floating one on
        // purpose, as whole-number division would give 0 for each slot. Slot 1 gets a true 0,
        // midnight, to reach the case of a blank date.
        FixerValeurHoraire(GenreHoraireDebut, k, -1, k == 1 ? 0 : (8 * 60 + k) / 1440.0);
        FixerTexteHoraire(GenreHoraireFin, k, "09h00");
        FixerValeurHoraire(GenreHoraireFin, k, -1, 9 / 24.0);
        // Start times are shown on screen for even slots only, and end times are marked for
        // printing only. The four flags of a record thus differ, and a swap between two columns
        // would be seen.
        FixerIndicateurHoraire(GenreHoraireDebut, k, IndicateurVisibleGrille, -1, k % 2 == 0);
        FixerIndicateurHoraire(GenreHoraireFin, k, IndicateurVisibleImpression, -1, true);
    }
    (*infos.Sequences)[0] = {"M1", true, false};
    (*infos.Sequences)[1] = {"M2", false, true};
    (*infos.Sequences)[2] = {"S1", true, true};
    ASSERT_TRUE(Exporter().Reussi);
    const std::vector<Article> a = Fichier("VOK_LIBELLEHEURE.DBF");
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a[0].at("STRHEURDEB"), "08h00");
    // The date writer keeps only the day, and a time without a date falls on day zero, 30 December
    // 1899. The value 0 itself is written blank, as slot 1 shows.
    EXPECT_EQ(a[0].at("HEUREDEB"), "18991230");
    EXPECT_EQ(a[1].at("STRHEURDEB"), "00h00");
    EXPECT_EQ(a[1].at("HEUREDEB"), "");
    EXPECT_EQ(a[0].at("HEUREFIN"), "18991230");
    EXPECT_EQ(a[0].at("ECRANDEB"), "1");
    EXPECT_EQ(a[1].at("ECRANDEB"), "0");
    EXPECT_EQ(a[0].at("IMPRFIN"), "1");
    EXPECT_EQ(a[0].at("IMPRDEB"), "0");
    EXPECT_EQ(a[0].at("NOMSEQ"), "M1");
    EXPECT_EQ(a[1].at("ECRANSEQ"), "0");
    // Slot 1 takes the second sequence, {"M2", false, true}: hidden on screen, shown in print.
    EXPECT_EQ(a[1].at("IMPRSEQ"), "1");
    EXPECT_EQ(a[2].at("NOMSEQ"), "S1");
    for (size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // The same for the ten slots, since it follows the grid's setting and not the presence of
        // a sequence in the slot.
        EXPECT_EQ(a[k].at("AFFICHSEQ"), "1");
        if (k < 3)
            continue;
        EXPECT_EQ(a[k].at("NOMSEQ"), "");
        EXPECT_EQ(a[k].at("ECRANSEQ"), "0");
        EXPECT_EQ(a[k].at("IMPRSEQ"), "0");
    }
    // Slot 3 (from 0), every byte: a single blank for the sequence's name, as for every blank text.
    const std::vector<uint8_t> o = Octets(dossier / "VOK_LIBELLEHEURE.DBF");
    // Slot 3 is odd, so its start flags are "00"; its end is marked for printing only, "01". The
    // closing "001" is no sequence on screen, none in print, and the grid's sequence setting on.
    // This makes 42 bytes.
    const std::string slot3 = " " + C("08h03", 6) + "18991230" + "00" + C("09h00", 6) + "18991230" + "01" + C(" ", 6) +
                              "001";
    // 418 is the header for 12 fields, and each record takes 42 bytes, so slot 3 runs from byte
    // 544 up to 586.
    EXPECT_EQ(std::string(o.begin() + 418 + 3 * 42, o.begin() + 418 + 4 * 42), slot3);
}

// With the filter on, the establishment's own records only: its class's MEF, students, guardians' links and
// subjects, and the establishment itself.
TEST_F(FichiersDBasePrevisionEtElevesTest, FiltreDEtablissement)
{
    const DonneesPrevisionEtEleves d = RemplirPrevisionEtEleves();
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    const uint32_t etablissement = EtablissementCourant();
    ASSERT_TRUE(ModifierNomEtablissementCourant("Collège Jean Moulin"));
    // A second establishment needs a number of its own.
    InitialiserEtablissementCourant();
    auto* e = cadre::Article<TEtablissement>(TableEtablissement);
    cadre::PoserTexte(e, offsetof(TEtablissement, Nom), sizeof e->Nom, "Lycée voisin");
    cadre::PoserTexte(e, offsetof(TEtablissement, NumeroRNE), sizeof e->NumeroRNE, "0691234X");
    e->RangEtablissement = 1;
    ASSERT_TRUE(AjouterEtablissementCourant());
    // Read straight after the addition, while the new establishment is still the current record.
    const uint32_t voisin = XiNumeroCourant(e);
    auto* c = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(c, d.Classe));
    c->Etablissement = etablissement;
    ASSERT_TRUE(XiModifier(c));
    const uint32_t autre = Classe("2nde1");
    ASSERT_TRUE(XiLireArticle(c, autre));
    c->Etablissement = voisin;
    ASSERT_TRUE(XiModifier(c));
    // The neighbour gets one of each kind of record the filter must drop: a class-MEF relation, a
    // student, his guardians' link and his subject. Each count below is therefore one lower with
    // the filter than without.
    ASSERT_TRUE(AjouterRelationClasseMEF(autre, d.Mef2));
    const uint32_t ailleurs = AjouterEleveDeTest("Roux", "Tom", autre);
    ASSERT_TRUE(CreerResponsablesEleve(ailleurs));
    ASSERT_TRUE(CreerRelationMatiereEleve(d.Maths, ailleurs, 1));
    // A student without class is nobody's with the filter on.
    AjouterEleveDeTest("Seul", "Max", 0);
    // The neighbour became current when it was added. This goes back to the first establishment,
    // the one whose records the filtered export is expected to keep.
    ASSERT_TRUE(ChercherEtablissement(etablissement));

    ASSERT_TRUE(Exporter(1).Reussi);
    const std::vector<Article> etabs = Fichier("VOK_ETAB.DBF");
    ASSERT_EQ(etabs.size(), 1u);
    EXPECT_EQ(etabs[0].at("NOM"), "Collège Jean Moulin");
    EXPECT_EQ(Fichier("VOK_RELATIONCLASSEMEF.DBF").size(), 1u);
    EXPECT_EQ(Fichier("VOK_RESPONSABLESELEVE.DBF").size(), 3u);
    EXPECT_EQ(Fichier("VOK_MATIEREELEVE.DBF").size(), 3u);
    const auto eleves = Par("VOK_ELEVE.DBF", "NOM");
    // One distinct name for three students, all called Durand; the number of records is checked
    // separately below.
    EXPECT_EQ(eleves.size(), 1u);
    EXPECT_EQ(eleves.count("Durand"), 1u);
    EXPECT_EQ(Fichier("VOK_ELEVE.DBF").size(), 3u);
    // The forecast and the references are the whole base's.
    EXPECT_EQ(Fichier("VOK_MEF.DBF").size(), 2u);

    ASSERT_TRUE(Exporter(0).Reussi);
    EXPECT_EQ(Fichier("VOK_ETAB.DBF").size(), 2u);
    EXPECT_EQ(Fichier("VOK_RELATIONCLASSEMEF.DBF").size(), 2u);
    EXPECT_EQ(Fichier("VOK_RESPONSABLESELEVE.DBF").size(), 4u);
    EXPECT_EQ(Fichier("VOK_MATIEREELEVE.DBF").size(), 4u);
    // The three students of the fixture, the neighbour's one and the one without a class.
    EXPECT_EQ(Fichier("VOK_ELEVE.DBF").size(), 5u);
}

// A teacher's half-days of absence are counted from his absences as the export runs, not taken as the
// record last held them.
TEST_F(FichiersDBasePrevisionEtElevesTest, DemiJourneesDAbsenceComptees)
{
    const uint32_t prof = Professeur("Absent");
    ASSERT_TRUE(AjouterMotifAbsence(0x00FF00, 0, "Stage"));
    // With both limits at 4 there is no midday gap: places 0 to 3 are the morning and 4 to 7 the
    // afternoon. An absence over places 0 to 15 covers two days of 8 places, hence the four
    // half-days expected.
    InfosBase().MiJournee.DebutMiJournee = 4;
    InfosBase().MiJournee.DebutApresMidi = 4;
    // Monday and Tuesday, all day; the teachers marked to be brought up to date, as after every change of
    // absences.
    ASSERT_TRUE(AjouterAbsence(0, 15, XiNumeroCourant(cadre::Handle(TableMotifAbsence)), prof, 0));
    ActualiserApresModificationAbsences();
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    // The record must still hold 0 before the export, otherwise the 4 found in the file could
    // simply have been copied from it.
    ASSERT_EQ(uint32_t(cadre::Article<TProfesseur>(TableProfesseur)->DemiJourneesAbsence), 0u);
    ASSERT_TRUE(Exporter().Reussi);
    const auto profs = Par("VOK_PROFESSEUR.DBF", "NOM");
    EXPECT_EQ(profs.at("Absent").at("DJABS"), "4");
}

// The example school written whole: the 62 files, each read back by the independent reader when the machine
// has it, with a teacher, a class and a course record for each the base has and exports.
class ExportDBaseEcoleExemple : public BaseOuverte {};

TEST_F(ExportDBaseEcoleExemple, LEcoleEntiere)
{
    // Works on a copy in the test's folder, so opening the base cannot alter the installed
    // example.
    const fs::path copie = dossier / "College.vok";
    fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", copie);
    ASSERT_TRUE(OuvrirBase(copie.string(), false)) << ::testing::PrintToString(messages.Textes());
    const fs::path sortie = dossier / "export";
    fs::create_directory(sortie);
    const TResultatExportDBase r = ExporterBaseEnDBase(0, 47400, sortie.string());
    ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Message;
    uint32_t cours = 0;
    TCours* c = TableCoursCourante();
    // Goes through all the courses and counts those the file should hold: a teaching course counts
    // only when it is in the domain, any other kind always does.
    for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0))
        cours += c->StatutCours != StatutCours::Enseignement || c->DansDomaine ? 1 : 0;
    // Without it, an example with no course to export would make the comparison of the two counts
    // pass on 0 and 0.
    ASSERT_GT(cours, 0u);
    EXPECT_EQ(Articles(sortie / "VOK_PROFESSEUR.DBF").size(), cadre::Nombre(TableProfesseur));
    EXPECT_EQ(Articles(sortie / "VOK_CLASSE.DBF").size(), cadre::Nombre(TableClasse));
    EXPECT_EQ(Articles(sortie / "VOK_COURS.DBF").size(), cours);

    std::string attendu, arguments;
    // Arguments and expected lines are built in the same pass, so the script's output follows the
    // same order and can be compared as one text.
    for (const TFichierExportDBase& f : FichiersExportDBase()) {
        arguments += " " + (sortie / f.Nom).string();
        attendu += std::string(f.Nom) + " " + std::to_string(Articles(sortie / f.Nom).size()) + "\n";
    }
    // Keeps the first interpreter that can import dbfread; once one is found the others are not
    // started.
    std::string python;
    for (const char* candidat : {"python3", "/usr/bin/python3"})
        if (python.empty() && std::system((std::string(candidat) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0)
            python = candidat;
    // Only the second reading is skipped: the export and the record counts above have already been
    // checked by then.
    if (python.empty())
        GTEST_SKIP() << "le module python3 dbfread est absent\u00A0: la relecture indépendante n'est pas faite";
    // Prints the file's name and its record count, in the same form as the expected text. Loading
    // reads the records at once, so one that cannot be read or decoded raises an error and ends
    // the script with a status other than 0.
    EcrireFichier(dossier / "compter.py",
                  "import dbfread, sys\n"
                  "for n in sys.argv[1:]:\n"
                  "    t = dbfread.DBF(n, encoding='cp850', char_decode_errors='strict', load=True)\n"
                  "    print(n.split('/')[-1], len(t.records))\n");
    const std::string lu = (dossier / "lu.txt").string();
    // The status is checked before the output: a script stopped halfway would leave a partial
    // list, and the text comparison alone would not say why.
    ASSERT_EQ(std::system((python + " " + (dossier / "compter.py").string() + arguments + " > " + lu).c_str()), 0);
    EXPECT_EQ(LireFichier(lu), attendu);
}

} // namespace dbase_prevision_eleves_test
