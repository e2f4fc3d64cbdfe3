// The example school opened as the program opens a base and saved, alone and with a record in every GEP
// table and in the record tables of the same people, each field given a value: the saved file read again and
// saved once more gives the same bytes, and every record comes back.

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "model/records/Eleves.h"
#include "model/records/WinDivisionGEP.h"
#include "platform/Installation.h"
#include "support/BaseOuverte.h"

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace test_aller_retour_base {

namespace fs = std::filesystem;

// The GEP tables in the order of the base file, so that a table's references find their target filled.
const char* const TablesGEP[] = {
    "ALTERNANCEGEP", "CONSTANTEGEP", "MODALITEGEP", "MEFSTAT4GEP", "DISCIPLINEGEP", "PROFESSEURGEP",
    "DIVISIONGEP", "MEFGEP", "GROUPEGEP", "MATIEREGEP", "RESPONSABLEGEP", "RESPONSABLESELEVEGEP",
    "ELEVEGEP", "RELATIONGROUPEELEVEGEP", "SERVICEGEP", "RELATIONDIVISIONMEFGEP",
    "RELATIONPROFESSEURPROFESSEURGEP", "SALLEGEP", "RELATIONMATIEREMATIEREGEP", "RELATIONCOURSSERVICEGEP",
    "RELATIONMATIEREELEVEGEP", "RELATIONMATIEREMEFGEP", "RELATIONGROUPEDIVISIONGEP",
};

// The record tables that hold the same people as mirror tables, with the same field groups.
const char* const TablesDesMemesPersonnes[] = {"RESPONSABLE", "ELEVE", "INFOSPROFESSEUR"};

std::vector<uint8_t> Octets(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void PoserEntier(uint8_t* o, uint16_t largeur, uint32_t valeur)
{
    std::memcpy(o, &valeur, std::min<uint16_t>(largeur, 4));
}

// Every field of the table's current layout given a value of its kind: a text naming the field, a reference to
// the last record of its target (the one made here when this test made one: a pair of the example's is taken); what the layout does not resolve itself (a reference kept by hooks) stays 0.
bool CreerRempli(const cadre::Table& t, int profondeur = 0);

uint32_t DernierDe(const cadre::Table& t, int profondeur)
{
    // A target still empty gets a record of its own first.
    if (cadre::Nombre(t) == 0 && profondeur < 3)
        CreerRempli(t, profondeur + 1);
    const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(t, 0);
    return numeros.empty() ? 0 : numeros.back();
}

void RemplirChaqueChamp(const cadre::Table& t, void* article, int profondeur)
{
    auto* a = static_cast<uint8_t*>(article);
    std::vector<uint16_t> liensDuCadre;
    for (const cadre::Lien& l : cadre::Liens(t))
        liensDuCadre.push_back(l.membre);
    const cadre::Disposition& d = cadre::DispositionCourante(t);
    for (size_t i = 0; i < d.champs.size(); ++i) {
        const cadre::Champ& c = d.champs[i];
        if (c.membre == cadre::MembreIdent)
            continue;
        uint8_t* m = a + c.membre;
        switch (c.conversion) {
        case cadre::Conversion::Texte:
            cadre::PoserTexte(a, c.membre, c.largeurMembre, ("C" + std::to_string(i)).substr(0, c.largeurMembre - 1u));
            break;
        case cadre::Conversion::Reference:
            PoserEntier(m, c.largeurMembre, DernierDe(*c.cible, profondeur));
            break;
        case cadre::Conversion::Entier:
            if (std::find(liensDuCadre.begin(), liensDuCadre.end(), c.membre) == liensDuCadre.end())
                PoserEntier(m, c.largeurMembre, 1);
            break;
        case cadre::Conversion::Reel:
        case cadre::Conversion::MilliemesEnReel:
        case cadre::Conversion::EntierEnReel: {
            const double v = 2.0 + double(i);
            std::memcpy(m, &v, 8);
            break;
        }
        case cadre::Conversion::MinutesEnJours: {
            const double v = 90.0 / 1440.0;
            std::memcpy(m, &v, 8);
            break;
        }
        case cadre::Conversion::CentiemesEnJours: {
            const double v = 1.5 / 24.0;
            std::memcpy(m, &v, 8);
            break;
        }
        case cadre::Conversion::Octets:
            std::memset(m, 0x15, std::min(c.largeur, c.largeurMembre));
            break;
        case cadre::Conversion::IdentDiffere: // a Lien's, filled below
            break;
        }
    }
    // The references the table resolves itself (a group or a division by its kind...) name a record too.
    for (const cadre::Lien& l : cadre::Liens(t)) {
        const cadre::Table* cible = l.cible ? l.cible : l.cibleDe ? l.cibleDe(article) : nullptr;
        if (cible)
            PoserEntier(a + l.membre, l.largeur, DernierDe(*cible, profondeur));
    }
}

// The texts that name a record of another table: a MEF its MEFSTAT4 by code, a student its GEP division by
// name; given those of the records there are. Students name whole divisions only.
void NommerParTexte(const cadre::Table& t, void* article)
{
    if (&t == &TableDivisionGEP)
        static_cast<TDivisionGEP*>(article)->Partie = 0;
    const auto nommer = [&](uint16_t membre, uint16_t largeur, const cadre::Table& cible, uint16_t champ,
                            uint16_t largeurChamp) {
        cadre::PoserTexte(article, membre, largeur, cadre::Texte(cible, DernierDe(cible, 0), champ, largeurChamp));
    };
    if (&t == &TableMEFGEP)
        nommer(offsetof(TMEFGEP, CodeMEFStat4), sizeof(TMEFGEP::CodeMEFStat4), TableMEFStat4GEP,
               offsetof(TMEFStat4GEP, Code), sizeof(TMEFStat4GEP::Code));
    else if (&t == &TableEleve)
        nommer(offsetof(TEleve, NomDivisionGEP), sizeof(TEleve::NomDivisionGEP), TableDivisionGEP,
               offsetof(TDivisionGEP, Nom), sizeof(TDivisionGEP::Nom));
}

bool CreerRempli(const cadre::Table& t, int profondeur)
{
    // The references are looked up first: the work record is filled once they are.
    std::vector<uint8_t> article(t.tailleArticle, 0);
    RemplirChaqueChamp(t, article.data(), profondeur);
    NommerParTexte(t, article.data());
    constexpr size_t entete = cadre::MembreIdent + 4; // the engine's position and the Ident
    return cadre::Creer(t, [&](void* a) {
        std::memcpy(static_cast<uint8_t*>(a) + entete, article.data() + entete, t.tailleArticle - entete);
    });
}

class AllerRetourBase : public vok::test::BaseOuverte {
protected:
    fs::path Exemple()
    {
        // A copy: opening a base takes a lock beside it.
        const fs::path copie = dossier / "College.vok";
        fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", copie);
        return copie;
    }
    void Ouvrir(const fs::path& chemin)
    {
        if (BaseChargee(0)) {
            const std::string ouverte = NomBaseCourante();
            FermerBase();
            LibererVerrou(ouverte);
        }
        ASSERT_TRUE(OuvrirBase(chemin.string(), false)) << ::testing::PrintToString(messages.Textes());
    }
    std::vector<std::pair<std::string, uint32_t>> Comptes()
    {
        std::vector<std::pair<std::string, uint32_t>> comptes;
        BaseCourante()->CompterArticles(comptes);
        return comptes;
    }
    // Saved as the open base stands, read again and saved again: the two files are the same, byte for byte.
    void EnregistrerRelireComparer()
    {
        const auto comptes = Comptes();
        const fs::path premier = dossier / "premier.vok", second = dossier / "second.vok";
        ASSERT_TRUE(EnregistrerCopieSous(premier.string(), false)) << ::testing::PrintToString(messages.Textes());
        Ouvrir(premier);
        EXPECT_EQ(Comptes(), comptes);
        ASSERT_TRUE(EnregistrerCopieSous(second.string(), false)) << ::testing::PrintToString(messages.Textes());
        const std::vector<uint8_t> a = Octets(premier), b = Octets(second);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a.size(), b.size());
        const auto ecart = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        EXPECT_TRUE(ecart.first == a.end() && ecart.second == b.end())
            << "first difference at byte " << (ecart.first - a.begin());
    }
};

TEST_F(AllerRetourBase, TheExampleSchoolSavedAndReadAgainIsSavedByteForByteTheSame)
{
    Ouvrir(Exemple());
    EnregistrerRelireComparer();
}

TEST_F(AllerRetourBase, ABaseWithEveryFieldOfTheGEPTablesAndOfTheirPeopleComesBackWholeAndTheSame)
{
    Ouvrir(Exemple());
    // The example holds the GEP records a base built from GEP holds: each table gets one record more.
    std::map<std::string, uint32_t> nombres;
    for (const char* nom : TablesGEP) {
        SCOPED_TRACE(nom);
        const cadre::Table* t = cadre::TableDecrite(nom);
        ASSERT_NE(t, nullptr);
        nombres[nom] = cadre::Nombre(*t) + 1;
        ASSERT_TRUE(CreerRempli(*t));
        EXPECT_EQ(cadre::Nombre(*t), nombres[nom]);
    }
    for (const char* nom : TablesDesMemesPersonnes) {
        SCOPED_TRACE(nom);
        const cadre::Table* t = cadre::TableDecrite(nom);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(CreerRempli(*t));
    }
    EnregistrerRelireComparer();
    for (const char* nom : TablesGEP)
        EXPECT_EQ(cadre::Nombre(*cadre::TableDecrite(nom)), nombres[nom]) << nom;
}

} // namespace test_aller_retour_base
