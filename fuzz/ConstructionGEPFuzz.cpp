// Builds a base from a small GEP mirror that the bytes choose: the weeks, alternations, subjects, teachers
// (homonyms among them), divisions and parts, groups, rooms and services with any teaching duration; the
// construction must end, and no table that passed its check before it may fail it after.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Traces.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

namespace {

// Reads the input from front to back. Once it is used up, Suivant gives 0 without moving, so a
// short input still builds a base: the remaining counts are 0 and their loops don't run.
struct Octets {
    const uint8_t* p;
    size_t n;
    uint8_t Suivant()
    {
        if (n == 0)
            return 0;
        --n;
        return *p++;
    }
    int32_t Entier() { return int32_t(uint32_t(Suivant()) | uint32_t(Suivant()) << 8 | uint32_t(Suivant()) << 16 | uint32_t(Suivant()) << 24); }
    // A short name from a small alphabet, so that names meet.
    std::string Nom(size_t longueurMax)
    {
        // Five characters, the space included, to match the modulo 5 below; a change to one needs
        // the other.
        static constexpr char Lettres[] = "AB 3T";
        // The length runs from 0 to longueurMax, so an empty name is possible.
        const size_t l = Suivant() % (longueurMax + 1);
        std::string s;
        for (size_t i = 0; i < l; ++i)
            s += Lettres[Suivant() % 5];
        return s;
    }
    // Draws a record number from 1 to nombre, or 0 for an empty table, in which case no byte is
    // consumed. With nombre 3, byte 7 gives 1 + 7 % 3 = 2.
    uint32_t Parmi(uint32_t nombre) { return nombre == 0 ? 0 : 1 + Suivant() % nombre; }
};

uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Runs once per process, since later calls reuse the static; the tables themselves are rebuilt
    // on each call.
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        TTraceurParDefaut::Traceur().Actif = false;
        return true;
    }();
    (void)inscrites;
    BaseCouranteGuard garde(3);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    // The school year's weeks, which every base the program opens has.
    InfosBase().SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 52);
    // The sections below share this one reader, so adding or moving a read shifts what all later
    // bytes of an existing input mean.
    Octets o{data, size};
    {
        TConstanteGEP* c = cadre::Article<TConstanteGEP>(TableConstanteGEP);
        *c = TConstanteGEP{};
        // Full 32-bit range: zero and negative values reach the construction too.
        c->CSTSEM = o.Entier();
        AjouterConstanteGEP();
    }
    // Zero to three records: byte 7 gives 7 % 4 = 3.
    for (int i = o.Suivant() % 4; i > 0; --i) {
        TAlternanceGEP* a = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
        *a = TAlternanceGEP{};
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTCOD), sizeof(TAlternanceGEP::ALTCOD), o.Nom(3));
        a->ALTNUM = o.Entier();
        AjouterAlternanceGEP();
    }
    // Made before the services, which all name modality number 1.
    CreerModaliteGEP("S");
    for (int i = o.Suivant() % 6; i > 0; --i) {
        InitialiserMatiereGEP();
        const std::string code = o.Nom(6);
        FixerMatiereGEPCourante(code, code, o.Nom(30), o.Nom(40));
        AjouterMatiereGEP();
    }
    for (int i = o.Suivant() % 8; i > 0; --i) {
        InitialiserProfesseurGEP();
        // Codes of at most three letters from five characters repeat easily, which is how homonyms
        // arise.
        FixerIdentiteProfesseurGEPCourant(o.Nom(3), o.Nom(30), o.Nom(2));
        cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Sexe = o.Suivant() % 5;
        AjouterProfesseurGEPCourant();
    }
    for (int i = o.Suivant() % 6; i > 0; --i) {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(o.Nom(16));
        const bool partie = o.Suivant() & 1;
        FixerPartieDivisionGEPCourante(partie);
        // The relation is made only if the division was added, because Numero reads the table's
        // current record. With false the owner is a division, drawn from the whole table, so the
        // part itself may be drawn.
        if (AjouterDivisionGEPCourante() && partie)
            CreerRelationGroupeDivisionGEP(false, o.Parmi(NombreDeDivisionsGEP()), Numero(TableDivisionGEP));
    }
    // The component count is read only when the group was created. With true the owner is the
    // group; without divisions, Parmi passes 0 as the component.
    for (int i = o.Suivant() % 3; i > 0; --i)
        if (CreerGroupeGEP(EtablissementCourant(), o.Nom(8)))
            for (int k = o.Suivant() % 3; k > 0; --k)
                CreerRelationGroupeDivisionGEP(true, Numero(TableGroupeGEP), o.Parmi(NombreDeDivisionsGEP()));
    for (int i = o.Suivant() % 6; i > 0; --i)
        CreerSalleGEP(o.Nom(15));
    // Services come last because their references are drawn from the counts of the tables filled
    // above.
    for (int i = o.Suivant() % 6; i > 0; --i) {
        InitialiserServiceGEP();
        TServiceGEP& s = *cadre::Article<TServiceGEP>(TableServiceGEP);
        // The index counts down, so the names differ within a run: S3, S2, S1 for three services.
        cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), sizeof(TServiceGEP::Matricule), "S" + std::to_string(i));
        s.ModaliteGEP = 1;
        s.MatiereGEP = o.Parmi(NombreMatieresGEP());
        s.ProfesseurGEP = o.Parmi(NombreProfesseursGEP());
        s.TypeGroupe = o.Suivant() & 1;
        // TypeGroupe decides which table this number belongs to: groups when 1, divisions when 0.
        s.GroupeOuDivision = s.TypeGroupe ? o.Parmi(cadre::Nombre(TableGroupeGEP)) : o.Parmi(NombreDeDivisionsGEP());
        s.DureeEnseignee = o.Entier();
        s.Etablissement = EtablissementCourant();
        AjouterServiceGEP();
    }
    // What the bytes made wrong in the mirror itself is not the construction's doing.
    BaseCourante()->VerifierTables(false, false);
    // A copy, because the check after the construction is read from the same member.
    const auto avant = BaseCourante()->TablesEnEchec;
    const int32_t semaines = InfosBase().NombreSemaines;
    // Set only around the construction, then put back to 0 so that the mode doesn't carry into the
    // next run.
    ModeImportGEP = ModeGEP::Construction;
    ConstruireBaseDepuisGEP();
    ModeImportGEP = 0;
    if (!BaseCourante()->VerifierTables(false, false))
        for (int32_t i = 1; i <= BaseCourante()->NombreTables(); ++i)
            // The base's own alternations keep their counts until the correspondence pass sets them to
            // GEP's weeks: only a change of the weeks excuses that table.
            if (BaseCourante()->TablesEnEchec.test(size_t(i)) && !avant.test(size_t(i)) &&
                !(BaseCourante()->Table(i)->Nom == "ALTERNANCE" && InfosBase().NombreSemaines != semaines)) {
                std::fprintf(stderr, "Table en échec : %s\n", BaseCourante()->Table(i)->Nom.c_str());
                // The hook sends message texts to stderr and answers 0. It is never restored, as
                // the process aborts just after.
                CrochetsDuMessage().AfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t,
                                                         uint8_t, PanneauMessage, int32_t, int32_t, int32_t, bool) {
                    std::fprintf(stderr, "%s\n", texte.c_str());
                    return 0;
                };
                // Checks the failing table again, now with the hook in place, so that its messages
                // are printed before the abort.
                BaseCourante()->Table(i)->SurVerifier(*BaseCourante()->Table(i), false, true);
                std::abort();
            }
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
