#include "platform/LectureBornee.h"

#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

using vok::test::DossierTemporaire;

// A file is read whole up to the bound and refused beyond it; the caller can tell a missing file (a
// settings file not written yet) from one it must not use.
TEST(LectureBornee, LitJusquALaBorneEtDitPourquoiElleRefuse)
{
    DossierTemporaire dossier;
    vok::test::EcrireFichier(dossier / "dix", std::string("0123456789"));
    std::filesystem::create_directory(dossier / "dossier");
    const struct {
        const char* Nom;
        uintmax_t Borne;
        EtatLecture Etat;
    } cas[] = {
        {"dix", 10, EtatLecture::Lu},
        {"dix", 9, EtatLecture::TropGrand},
        {"absent", 10, EtatLecture::Absent},
        {"dossier", 10, EtatLecture::Illisible},
    };
    for (const auto& c : cas) {
        EtatLecture etat = EtatLecture::Lu;
        const auto texte = LireFichierBorne(dossier / c.Nom, c.Borne, &etat);
        EXPECT_EQ(etat, c.Etat) << c.Nom << " " << c.Borne;
        EXPECT_EQ(texte.has_value(), c.Etat == EtatLecture::Lu) << c.Nom;
    }
    EXPECT_EQ(LireFichierBorne(dossier / "dix", 10).value_or(""), "0123456789");
}
