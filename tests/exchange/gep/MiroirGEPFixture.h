/*
 * Fills the current record of one GEP table after another, appends it and hands back its record
 * number. Those numbers are the links: a service takes the numbers of a subject, a teacher and a
 * division or group, so the records it names must be added before it. The tables are global state
 * shared with the code under test, and EcoleGEP::Remplir is the run that respects this order. A
 * refused append is reported as a test failure but does not stop the filling.
 */
#pragma once

// A GEP mirror filled through the GEP table units, as the DBF readers fill it: the pieces one at a time,
// and a small school (five subjects, four teachers, three divisions and a part, two groups, four services,
// two rooms) for the tests that build or re-link a base from it.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vok::test::gep {

// Must be read straight after the append, because it tells the table's current record, which moves
// with the next operation on that table.
inline uint32_t NumeroCourant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

inline void Constante(int32_t semaines)
{
    // The record buffer belongs to the table and is reused, so it is cleared first; otherwise
    // fields left by an earlier record would be appended again.
    TConstanteGEP* c = cadre::Article<TConstanteGEP>(TableConstanteGEP);
    *c = TConstanteGEP{};
    c->CSTSEM = semaines;
    EXPECT_TRUE(AjouterConstanteGEP());
}

inline uint32_t Alternance(std::string_view code, int32_t semaines)
{
    TAlternanceGEP* a = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
    *a = TAlternanceGEP{};
    // Offset and size are taken from the record type, so the text stays within the field if its
    // width changes.
    cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTCOD), sizeof(TAlternanceGEP::ALTCOD), code);
    a->ALTNUM = semaines;
    EXPECT_TRUE(AjouterAlternanceGEP()) << code;
    return NumeroCourant(TableAlternanceGEP);
}

inline uint32_t Matiere(std::string_view code, std::string_view libelle, std::string_view libelleLong = "",
                        std::string_view matricule = "")
{
    InitialiserMatiereGEP();
    // An empty matricule falls back on the code: Matiere("ANG", "ANGLAIS LV1") stores ANG as both.
    FixerMatiereGEPCourante(matricule.empty() ? code : matricule, code, libelle, libelleLong);
    EXPECT_TRUE(AjouterMatiereGEP()) << code;
    return NumeroCourant(TableMatiereGEP);
}

inline uint32_t Modalite(std::string_view code)
{
    EXPECT_TRUE(CreerModaliteGEP(code)) << code;
    return NumeroCourant(TableModaliteGEP);
}

inline uint32_t Professeur(std::string_view numero, std::string_view nom, std::string_view prenom, int32_t sexe = 1)
{
    InitialiserProfesseurGEP();
    FixerIdentiteProfesseurGEPCourant(numero, nom, prenom);
    // Written straight into the buffer between the initialisation and the append, so it is stored
    // with the identity.
    cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Sexe = sexe;
    EXPECT_TRUE(AjouterProfesseurGEPCourant()) << nom;
    return NumeroCourant(TableProfesseurGEP);
}

inline uint32_t Division(std::string_view nom, bool partie = false, int32_t effectif = 0)
{
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante(nom);
    FixerPartieDivisionGEPCourante(partie);
    cadre::Article<TDivisionGEP>(TableDivisionGEP)->Effectif = effectif;
    EXPECT_TRUE(AjouterDivisionGEPCourante()) << nom;
    return NumeroCourant(TableDivisionGEP);
}

// A part of a whole division, tied to it.
inline uint32_t Partie(std::string_view nom, uint32_t entiere)
{
    const uint32_t partie = Division(nom, true);
    // The first argument tells what the left side is: false for a whole division, as here, true
    // for a group, as in Groupe.
    EXPECT_TRUE(CreerRelationGroupeDivisionGEP(false, entiere, partie));
    return partie;
}

// The list may hold parts as well as whole divisions, since both are division records: ATELIER
// takes the part 3A_GR1.
inline uint32_t Groupe(std::string_view nom, std::initializer_list<uint32_t> divisions)
{
    EXPECT_TRUE(CreerGroupeGEP(EtablissementCourant(), nom)) << nom;
    // Kept before the links are added, so that the result does not depend on what they do to the
    // current group.
    const uint32_t groupe = NumeroCourant(TableGroupeGEP);
    for (const uint32_t d : divisions)
        EXPECT_TRUE(CreerRelationGroupeDivisionGEP(true, groupe, d));
    return groupe;
}

// Filled by position in Remplir, so the order of the fields is part of its use: swapping two
// numbers of the same type would still compile and link the wrong records.
struct Service {
    std::string_view Matricule;
    uint32_t MatiereGEP = 0;
    uint32_t ModaliteGEP = 0;
    uint32_t ProfesseurGEP = 0;
    // 0 when GroupeOuDivision is a division number, 1 when it is a group number.
    uint8_t TypeGroupe = 0;
    uint32_t GroupeOuDivision = 0;
    int32_t DureeEnseignee = 0;

    uint32_t Ajouter() const
    {
        InitialiserServiceGEP();
        TServiceGEP& s = *cadre::Article<TServiceGEP>(TableServiceGEP);
        cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), sizeof(TServiceGEP::Matricule), Matricule);
        s.MatiereGEP = MatiereGEP;
        s.ModaliteGEP = ModaliteGEP;
        s.ProfesseurGEP = ProfesseurGEP;
        s.TypeGroupe = TypeGroupe;
        s.GroupeOuDivision = GroupeOuDivision;
        s.DureeEnseignee = DureeEnseignee;
        // One duration serves for both fields, so a service made here has no difference between
        // them.
        s.DureeEnseignementGroupe = DureeEnseignee;
        s.Etablissement = EtablissementCourant();
        EXPECT_TRUE(AjouterServiceGEP()) << Matricule;
        return NumeroCourant(TableServiceGEP);
    }
};

inline uint32_t Salle(std::string_view nom)
{
    EXPECT_TRUE(CreerSalleGEP(nom)) << nom;
    return NumeroCourant(TableSalleGEP);
}

// The small school: what each record of it is.
struct EcoleGEP {
    uint32_t Francais = 0, Maths = 0, Anglais = 0, Espagnol = 0, Sport = 0;
    uint32_t Normale = 0;
    uint32_t Durand = 0, Martin = 0, Petit = 0, Leroy = 0;
    uint32_t D3A = 0, D3B = 0, DT1 = 0, P3AGr1 = 0;
    uint32_t LV2 = 0, Atelier = 0;
    uint32_t SFrancais = 0, SMaths = 0, SEspagnol = 0, SAtelier = 0;
    uint32_t S101 = 0, Gymnase = 0;

    // Constants, alternations, subjects, modality and people come first, then divisions before the
    // part and groups made of them, and services last of the linked records. In S0003, for
    // example, type 1 makes LV2 be read as a group number, and that group holds 3A and 3B.
    void Remplir()
    {
        Constante(36);
        Alternance("H", 36);
        Alternance("Q1", 18);
        Francais = Matiere("FRANC", "FRANCAIS");
        Maths = Matiere("MATHS", "MATHEMATIQUES");
        Anglais = Matiere("ANG", "ANGLAIS LV1");
        // The short label is left empty and the long one given, unlike the other subjects.
        Espagnol = Matiere("ESP", "", "ESPAGNOL LANGUE VIVANTE DEUXIEME ANNEE");
        Sport = Matiere("EPS", "EDUCATION PHYSIQUE");
        Normale = Modalite("S");
        // The four teachers carry four different values of Sexe: 2, 1, 3 and 0.
        Durand = Professeur("101", "DURAND", "ANNE", 2);
        Martin = Professeur("102", "MARTIN", "PAUL", 1);
        Petit = Professeur("103", "PETIT", "LUCIE", 3);
        Leroy = Professeur("104", "LEROY", "JEAN", 0);
        D3A = Division("3A", false, 25);
        D3B = Division("3B", false, 24);
        DT1 = Division("T1", false, 30);
        P3AGr1 = Partie("3A_GR1", D3A);
        LV2 = Groupe("LV2ESP", {D3A, D3B});
        Atelier = Groupe("ATELIER", {P3AGr1});
        SFrancais = Service{"S0001", Francais, Normale, Durand, 0, D3A, 8}.Ajouter();
        SMaths = Service{"S0002", Maths, Normale, Martin, 0, DT1, 4}.Ajouter();
        SEspagnol = Service{"S0003", Espagnol, Normale, Petit, 1, LV2, 6}.Ajouter();
        SAtelier = Service{"S0004", Sport, Normale, Leroy, 1, Atelier, 2}.Ajouter();
        S101 = Salle("S101");
        Gymnase = Salle("GYMNASE");
    }
};

} // namespace vok::test::gep
