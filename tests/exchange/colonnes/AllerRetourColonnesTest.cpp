// The example school's subjects, teachers, classes and rooms written by the column exports and imported into a
// new base come back with the same names, codes, capacities and disciplines.

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/ExportsRessources.h"
#include "exchange/colonnes/ImportsRessources.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/base/Streams.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "platform/Installation.h"
#include "support/BaseOuverte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace aller_retour_colonnes_test {

namespace fs = std::filesystem;

using Enregistrements = std::set<std::vector<std::string>>;

// The export's text with the chosen columns.
std::string Exporter(TExportationEnColonnes& exportation, const std::vector<std::string>& colonnes)
{
    // The order of this list is the order of the cells in each row, on which the import relies to
    // map its columns.
    exportation.ColonnesChoisies = colonnes;
    TMemoryStream flux;
    TSourceExportTxtConfigurationExterne cible(flux, ';');
    exportation.Exporter(cible, nullptr, nullptr);
    // The bytes are taken as they are, so the text keeps the line breaks that the export wrote.
    return std::string(flux.Octets().begin(), flux.Octets().end());
}

// The text imported, its columns mapped in order to the fields.
void Importer(TImportationEnColonnes& import, std::string texte, const std::vector<std::string>& champs)
{
    // The export ends its last row with a line break, which the reader takes for one more, empty, line that
    // the mandatory name would refuse: left out here.
    if (texte.ends_with("\r\n"))
        texte.resize(texte.size() - 2);
    TMemoryStream flux(std::vector<uint8_t>(texte.begin(), texte.end()));
    // The separator must be the one given to the export, or a whole row would be read as a single
    // cell.
    TSourceImportTxt source(flux, 0, ';', "EXPORT.TXT");
    std::unique_ptr<TCorrespondanceImport> colonnes;
    // The mapping handed back is not used: the one built below names the columns by position.
    source.ColonnesDePremiereLigne(colonnes);
    TCorrespondanceImport correspondance;
    // Columns are numbered from 1: for CODE and LIBELLE, column "1" feeds the first and "2" the
    // second.
    for (size_t i = 0; i < champs.size(); ++i)
        correspondance.Associer(std::to_string(i + 1), import.ChampParNom(champs[i]));
    try {
        import.Importer(source, correspondance);
    } catch (const ERapportErreurImportExport& e) {
        // A failure that does not stop the test, so the refused lines are printed and the
        // remaining kinds of resources are still imported. Other exceptions are not caught here.
        ADD_FAILURE() << ::testing::PrintToString(e.Lignes);
    }
}

// The records of the base, as the round trip must keep them.
Enregistrements Matieres()
{
    // A set makes the comparison independent of the order of the records, which may differ between
    // the two bases. Equal records count once.
    Enregistrements e;
    void* h = cadre::Handle(TableMatiere);
    // The code and label are read from the current record, so they must be taken before the cursor
    // moves on. The unnamed subject is left out on both sides.
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        if (XiNumeroCourant(h) != MatiereSansNom())
            e.insert({CodeMatiereCourante(), LibelleMatiereCourante()});
    return e;
}

Enregistrements Professeurs()
{
    Enregistrements e;
    void* h = cadre::Handle(TableProfesseur);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        const TProfesseur p = *cadre::Article<TProfesseur>(TableProfesseur);
        if (p.Nom[0] == 0 || EstProfesseurNonDesigneCourant())
            continue;
        // The discipline is compared by name and label, since its record number has no meaning in
        // another base.
        const uint32_t discipline = p.Discipline;
        e.insert({NomProfesseurCourant(), PrenomProfesseurCourant(), NomDeDiscipline(discipline),
                  LibelleDeDiscipline(discipline)});
    }
    return e;
}

Enregistrements Classes()
{
    Enregistrements e;
    void* h = cadre::Handle(TableClasse);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        if (XiNumeroCourant(h) != ClasseSansNom())
            e.insert({NomClasse(XiNumeroCourant(h))});
    return e;
}

// The rooms of a room group stay out of the room list, hence out of its export: `extraites` keeps the others.
Enregistrements Salles(bool extraites)
{
    Enregistrements e;
    void* h = cadre::Handle(TableSalle);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        const uint32_t s = XiNumeroCourant(h);
        // 4 is the kind that stands for rooms, among those extracted at the start of the test. The
        // extraction is consulted only when asked for, as the new base is read back without one.
        if (s == SalleSansNom() || (extraites && !RessourceExtraite(4, s)))
            continue;
        const std::string infos = InfosSalleCourante();
        e.insert({NomSalle(s), std::to_string(CapaciteSalle(s)), std::to_string(NombreDOccurencesSalle(s)), infos});
    }
    return e;
}

class AllerRetourColonnes : public vok::test::BaseOuverte {
protected:
    // Answers for the file dialog, used once each in order. Declared before the hook that reads
    // it, hence destroyed after it.
    std::vector<std::string> fichiersChoisis;
    TInstallationCrochet<std::function<std::optional<std::string>(const TDemandeFichier&)>> choix{
        CrochetsOuverture().ChoisirFichierEnregistrement, [this](const TDemandeFichier&) -> std::optional<std::string> {
            // With no answer left the dialog behaves as if no file had been chosen.
            if (fichiersChoisis.empty())
                return std::nullopt;
            std::string r = fichiersChoisis.front();
            fichiersChoisis.erase(fichiersChoisis.begin());
            return r;
        }};
};

// The helpers read whichever base is open, so the expected sets and the exported texts must be
// taken before the first base is closed, and the results after the imports into the second.
TEST_F(AllerRetourColonnes, TheExampleSchoolsResourcesComeBackFromTheirColumnFiles)
{
    // The test changes teachers and disciplines, so it works on a copy and leaves the installed
    // example as it was.
    const fs::path copie = dossier / "College.vok";
    fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", copie);
    ASSERT_TRUE(OuvrirBase(copie.string(), false)) << ::testing::PrintToString(messages.Textes());
    for (uint8_t genre : {uint8_t(0), uint8_t(2), uint8_t(4)})
        ExtraireToutesLesRessources(genre, true);
    // Subjects have their own extraction call, which acts on the current record and therefore
    // needs this walk.
    void* hm = cadre::Handle(TableMatiere);
    for (bool encore = XiPremier(hm, 0); encore; encore = XiSuivant(hm, 0))
        ExtraireMatiereCourante(true);
    // Two teachers given a discipline each, one of them with a label of two words.
    const std::vector<std::pair<const char*, const char*>> disciplines = {{"MATH", "Mathématiques"},
                                                                          {"HG", "Histoire géo"}};
    void* hp = cadre::Handle(TableProfesseur);
    ASSERT_TRUE(XiPremier(hp, 3));
    for (const auto& [code, libelle] : disciplines) {
        // Passes over teachers without a name, which Professeurs leaves out of the comparison. The
        // assertion ends the test if the table runs out, where the loop would otherwise not
        // finish.
        while (cadre::Article<TProfesseur>(TableProfesseur)->Nom[0] == 0)
            ASSERT_TRUE(XiSuivant(hp, 3));
        // Kept because the teacher has to be found again after the discipline calls below.
        const uint32_t professeur = XiNumeroCourant(hp);
        ASSERT_TRUE(CreerDiscipline(code));
        ASSERT_TRUE(ModifierLibelleDiscipline(libelle));
        // The discipline just created is still the current record of its table, which gives its
        // number.
        ASSERT_TRUE(ModifierDisciplineProfesseur(professeur, XiNumeroCourant(cadre::Handle(TableDiscipline))));
        // Puts the cursor back on this teacher before moving to the next, so that the second
        // discipline goes to another one.
        ASSERT_TRUE(XiLireArticle(hp, professeur));
        ASSERT_TRUE(XiSuivant(hp, 3));
    }
    const Enregistrements matieres = Matieres(), professeurs = Professeurs(), classes = Classes(), salles = Salles(true);
    // Empty sets would compare equal at the end and the round trip would prove nothing.
    ASSERT_FALSE(matieres.empty());
    ASSERT_FALSE(professeurs.empty());
    ASSERT_FALSE(classes.empty());
    ASSERT_FALSE(salles.empty());
    const std::string fMatieres =
        Exporter(*CreerAvecProprietes<TExportEnColonnesMatiere>(nullptr), {"CODE", "LIBELLE"});
    const std::string fProfesseurs =
        Exporter(*CreerAvecProprietes<TExportEnColonnesProfesseur>(nullptr), {"NOM", "PRENOM", "DISC"});
    const std::string fClasses = Exporter(*CreerAvecProprietes<TExportEnColonnesClasse>(nullptr), {"NOM"});
    const std::string fSalles =
        Exporter(*CreerAvecProprietes<TExportEnColonnesSalle>(nullptr), {"NOM", "CAPACITE", "NOMBRE", "INFOS"});
    // The texts are in memory by now, so the first base can be closed and its lock released before
    // another is created.
    FermerBase();
    LibererVerrou(NomBaseCourante());

    // Must be filled before NouvelleBase, which gets the path of the new file from the hook.
    fichiersChoisis = {(dossier / "Neuve.vok").string()};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables)) << ::testing::PrintToString(messages.Textes());
    TImportEnColonnesMatiere importMatieres;
    Importer(importMatieres, fMatieres, {"CODE", "LIBELLE"});
    TImportEnColonnesProfesseur importProfesseurs;
    // The discipline leaves under DISC and comes back under DISCCL. The names may differ because
    // columns are matched by position, and this single cell has to carry both the code and the
    // label that Professeurs compares.
    Importer(importProfesseurs, fProfesseurs, {"NOM", "PRENOM", "DISCCL"});
    TImportEnColonnesClasse importClasses;
    Importer(importClasses, fClasses, {"NOM"});
    TImportEnColonnesSalle importSalles;
    Importer(importSalles, fSalles, {"NOM", "CAPACITE", "NOMBRE", "INFOS"});
    EXPECT_EQ(Matieres(), matieres);
    EXPECT_EQ(Professeurs(), professeurs);
    EXPECT_EQ(Classes(), classes);
    // The filter is off here: the new base holds just what was imported, and the test extracts
    // nothing in it.
    EXPECT_EQ(Salles(false), salles);
}

} // namespace aller_retour_colonnes_test
