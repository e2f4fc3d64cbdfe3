/*
 * Resets a base slot around a test and builds small in-memory bases in it. LibererEmplacementBase
 * does the resetting; the slot guard and BaseDeTest call it on entry and again on destruction, so
 * what one test leaves in the slot does not reach the next. BaseDeTest declares its tables on the
 * base, creates them, then adds the records, in that order because a record is written through the
 * handle that creation sets up.
 */
#include "support/BaseDeTest.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/files/VclFichi.h"
#include "model/calendar/AnneeScolaire.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vok::test {

void LibererEmplacementBase(int32_t slot)
{
    // Checked before anything is touched, so a bad number leaves the slots as they were.
    if (slot < 0 || slot >= NombreBasesOuvertes)
        throw std::out_of_range("emplacement de base hors limites : " + std::to_string(slot));
    auto& b = BasesOuvertes()[size_t(slot)];
    if (b)
        b->DetruireTables();
    b.reset();
    InitialiserInfosBase(slot);
    SemainesFeriees(slot) = {};
    // A base created in the slot by a test marked it modified: the next base opened there starts clean.
    EntreeFichierBase(slot).SetModifie(false);
    // The header and version calls below take no slot: they act on the current base, so this slot
    // must be current first.
    BaseCouranteGuard courante(slot);
    FixerVersionBaseCourante(TypeVersion{}); // no conversion ran for the slot
    // Nor was a base read into it.
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    ErreurChargement() = false;
    cadre::ViderComptesAncienFormat();
}

// The number and the version are saved in the initialiser list, before the body frees the slot,
// because freeing rewrites the header version.
GardeEmplacementBase::GardeEmplacementBase(int32_t slot)
    : Slot(slot), FPrecedent(NumeroBaseCourante), FVersionPrecedente(EnteteBaseCourante())
{
    // The slot starts as the program finds a slot it has never used, whatever a test left there before.
    LibererEmplacementBase(slot);
    NumeroBaseCourante = slot;
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    // The engine's last result is the program's, not the slot's: a failure a test left there would make
    // the next test's loading check refuse its base.
    XiResultat = 0;
}

GardeEmplacementBase::~GardeEmplacementBase()
{
    // Freeing comes first, as it rewrites the slot's version. The number must go back before the
    // version, so that EnteteBaseCourante() is the former base's header when it is assigned.
    LibererEmplacementBase(Slot);
    NumeroBaseCourante = FPrecedent;
    EnteteBaseCourante() = FVersionPrecedente;
}

BaseMarqueeChargee::BaseMarqueeChargee(int32_t slot) : FSlot(slot), FAvant(EntreeFichierBase(slot).Charge())
{
    EntreeFichierBase(slot).SetCharge(true);
}

BaseMarqueeChargee::~BaseMarqueeChargee()
{
    EntreeFichierBase(FSlot).SetCharge(FAvant);
}

EntreeFichierGardee::EntreeFichierGardee(int32_t slot)
    : Entree(EntreeFichierBase(slot)), FRepertoire(Entree.Repertoire()), FNom(Entree.NomFichier()),
      FModifie(Entree.Modifie())
{
}

EntreeFichierGardee::~EntreeFichierGardee()
{
    Entree.SetRepertoire(FRepertoire);
    Entree.SetNomFichier(FNom);
    Entree.SetModifie(FModifie);
}

TableDeTest::~TableDeTest()
{
    XiDetruireTable(h);
}

// The table is given Tampon and h, and two of the lambdas capture this, so the object must keep
// its address for as long as the base uses the table. The unique_ptr in BaseDeTest holds it still
// when FTables grows.
TNetXi* TableDeTest::Declarer(TNetBase& base)
{
    TNetXi* t = base.DeclarerTable(Tampon, h, TailleDisqueFicheDeTest, Nom);
    t->SurCreer = [this](TNetXi&) {
        // Must come first: the key below is given as the address of Ident inside the record h
        // points to.
        XiCreerTable(h, -1, sizeof(FicheDeTest), 1);
        XiDefinirIndex(h, 1, 1, true);
        XiDefinirCle(h, 1, 1, &h->Ident, 4, ComparerCardinaux);
    };
    t->SurLireArticle = [this](void* b, void* handle, uint32_t, int32_t) {
        auto* f = static_cast<FicheDeTest*>(handle);
        // The record takes 16 bytes in memory and 12 on disk, so without the clearing Position
        // would keep the value of the record read before.
        std::memset(f, 0, sizeof(FicheDeTest));
        std::memcpy(f, b, TailleDisqueFicheDeTest);
        IdentsLus.push_back(f->Ident);
        return true;
    };
    t->SurEcrireArticle = [](void* handle, void* b, uint32_t position, int32_t) {
        auto* f = static_cast<FicheDeTest*>(handle);
        std::memcpy(b, f, TailleDisqueFicheDeTest);
        f->Position = position;
        return true;
    };
    return t;
}

void TableDeTest::Ajouter(uint32_t ident, std::string_view nom)
{
    // Kept in a variable of its own because nom becomes a view on it.
    const std::string chiffres = std::to_string(ident);
    if (nom.empty())
        nom = chiffres;
    std::memset(h, 0, sizeof(FicheDeTest));
    h->Ident = ident;
    // A short name is followed by the zeros set above; a longer one is cut at 8 bytes with no
    // final zero, "PROFESSEUR" giving "PROFESSE".
    std::memcpy(h->Nom, nom.data(), std::min(nom.size(), sizeof(h->Nom)));
    // A refused record ends this method only: the constructor of BaseDeTest goes on with the next
    // identifier.
    ASSERT_TRUE(XiAjouter(h)) << Nom << " " << ident;
}

std::vector<uint32_t> TableDeTest::Idents()
{
    std::vector<uint32_t> r;
    XiPositionGuard garde(h);
    for (bool ok = XiPremier(h, 1); ok; ok = XiSuivant(h, 1))
        r.push_back(h->Ident);
    return r;
}

bool TableDeTest::Chercher(uint32_t ident)
{
    h->Ident = ident;
    return XiChercher(h, 1) != 0;
}

BaseDeTest::BaseDeTest(int32_t slot, std::initializer_list<DescriptionTable> description) : Slot(slot)
{
    LibererEmplacementBase(slot);
    BaseCouranteGuard courante(slot);
    FBase = CreerBaseCourante();
    for (const DescriptionTable& d : description) {
        FTables.push_back(std::make_unique<TableDeTest>(d.Nom));
        FTables.back()->Declarer(*FBase);
    }
    FBase->CreerTables();
    size_t i = 0;
    for (const DescriptionTable& d : description) {
        for (uint32_t ident : d.Idents)
            FTables[i]->Ajouter(ident);
        ++i;
    }
}

BaseDeTest::~BaseDeTest()
{
    // Done in the body, before the members are destroyed: the base's tables still refer to the
    // objects in FTables.
    LibererEmplacementBase(Slot);
}

TableDeTest& BaseDeTest::Table(std::string_view nom)
{
    for (auto& t : FTables)
        if (t->Nom == nom)
            return *t;
    throw std::out_of_range("table " + std::string(nom));
}

} // namespace vok::test
