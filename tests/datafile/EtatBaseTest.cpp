#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/EtatBase.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"

#include "framework/base/Version.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TypeVersion VersionEtatBase(uint32_t majeure)
{
    TypeVersion v;
    FixerNomVersion(v, "VOK");
    v.Majeure = majeure;
    return v;
}

// The names a test gave its slots go when it ends: a later test finds them empty.
struct NomsRemis {
    std::initializer_list<int32_t> Slots;
    ~NomsRemis()
    {
        for (int32_t slot : Slots) {
            BaseCouranteGuard courante(slot);
            FixerNomBaseCourante("");
        }
    }
};

TEST(EtatBase, EachSlotKeepsWhatTheKernelHoldsOfItsBase)
{
    vok::test::GardeEmplacementBase deux(2), trois(3);
    NomsRemis noms{{2, 3}};
    {
        BaseCouranteGuard courante(2);
        FixerNomBaseCourante("/tmp/vok-etat/A.vok");
        FixerVersionBaseCourante(VersionEtatBase(11));
        EtatBaseCourante().ComptesAncienFormat[0] = 7;
    }
    {
        BaseCouranteGuard courante(3);
        FixerNomBaseCourante("/tmp/vok-etat/B.vok");
        FixerVersionBaseCourante(VersionEtatBase(12));
        EXPECT_EQ(ComptesAncienFormat()[0], 0u);
    }
    // Back in slot 2, nothing of the base of slot 3 is left.
    BaseCouranteGuard courante(2);
    EXPECT_EQ(NomBaseCourante(), "/tmp/vok-etat/A.vok");
    EXPECT_EQ(VersionBaseCourante().Majeure, 11u);
    EXPECT_EQ(ComptesAncienFormat()[0], 7u);
}

// The header read last and a failed check of the reading belong to the base read: a table read in
// another slot meanwhile takes its layout from its own base's header, and its checks pass.
TEST(EtatBase, EachSlotKeepsTheHeaderAndLoadingErrorOfItsBase)
{
    vok::test::GardeEmplacementBase deux(2), trois(3);
    TypeVersion programme;
    InitialiserVersionDuProgramme(programme);
    {
        BaseCouranteGuard courante(2);
        EnteteBaseCourante() = VersionEtatBase(9);
        cadre::FixerCompteAncienFormat("SALLE", 5);
        EXPECT_THROW(RefuserLecture("illisible"), EReadVokError);
        EXPECT_TRUE(ErreurChargement());
    }
    {
        BaseCouranteGuard courante(3);
        // A slot that read nothing has the program's header, as for a new base.
        EXPECT_TRUE(VersionsEgales(EnteteBaseCourante(), programme, 4));
        EXPECT_FALSE(ErreurChargement());
        EXPECT_NO_THROW(ControlerChargement());
        EXPECT_EQ(cadre::CompteAncienFormat("SALLE"), 0u);
        EnteteBaseCourante() = VersionEtatBase(12);
    }
    BaseCouranteGuard courante(2);
    EXPECT_EQ(EnteteBaseCourante().Majeure, 9u);
    EXPECT_EQ(&VersionBaseCourante(), &EnteteBaseCourante());
    EXPECT_TRUE(BaseAnterieureAuProgramme());
    EXPECT_TRUE(ErreurChargement());
    EXPECT_THROW(ControlerChargement(), EReadVokError);
    EXPECT_EQ(cadre::CompteAncienFormat("SALLE"), 5u);
}

TEST(EtatBase, ReleasingABaseStartsItsSlotOverButItsName)
{
    vok::test::GardeEmplacementBase deux(2);
    NomsRemis noms{{2}};
    FixerNomBaseCourante("/tmp/vok-etat/A.vok");
    FixerVersionBaseCourante(VersionEtatBase(11));
    EtatBase& etat = EtatBaseCourante();
    etat.ComptesAncienFormat[0] = 7;
    etat.EnteteAncien.Valeurs[0] = 3;
    etat.ModeConversion = true;
    EnteteBaseCourante() = VersionEtatBase(9);
    cadre::FixerCompteAncienFormat("SALLE", 5);
    ErreurChargement() = true;
    MarquerBaseConnectee();
    ASSERT_FALSE(BaseALire());

    LibererBaseCourante(NomBaseCourante());
    // The next base of the slot is not taken for one read from the old format or converted.
    EXPECT_EQ(ComptesAncienFormat()[0], 0u);
    EXPECT_EQ(EnteteAncien().Mineure(), 0u);
    EXPECT_FALSE(etat.ModeConversion);
    EXPECT_EQ(&VersionBaseCourante(), &EnteteBaseCourante());
    TypeVersion programme;
    InitialiserVersionDuProgramme(programme);
    EXPECT_TRUE(VersionsEgales(EnteteBaseCourante(), programme, 4));
    EXPECT_FALSE(ErreurChargement());
    EXPECT_EQ(cadre::CompteAncienFormat("SALLE"), 0u);
    EXPECT_TRUE(BaseALire());
    EXPECT_EQ(NomBaseCourante(), "/tmp/vok-etat/A.vok");
}

} // namespace
