#pragma once

// The father-son links of a table of services (the forecast services, the forecast class services, the services
// to distribute): one link per son, both ends on the services table. `LiensPeresFils` is what every such table
// does alike on the links' frame: the pair set on the work record, the father of a son, the sons of a father
// walked and counted, and the check of the two ends. `PeresFilsServices` adds, for a services table S whose
// records carry the group fields `EstPere` and `NumeroServicePere` (a father holds itself), those fields
// following a link read, merged, added or deleted, and the rest of the links table's description: a table of
// that form says only its name, code, labels, whether a son has one father at most, what a father loses with a
// son and its own merge rule.

#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The two ends of the father-son links `T` of the services table `services`: the father first, on the index of
// the pair, the son on its own index (`index`: the table's namespace of index numbers PereFils and Fils); the
// check's messages name the table with its article ("la RelationServicesPrevisionnels"), and the dump lines are
// the table's own, each giving the service's first field.
#define VOK_BOUTS_PERES_FILS(T, pere, fils, services, index, table, tracePere, traceFils)                         \
    {                                                                                                            \
        {offsetof(T, pere), &services, index::PereFils, "NumeroServicePere incorrect pour " table " ", tracePere, 1}, \
        {                                                                                                        \
            offsetof(T, fils), &services, index::Fils, "NumeroServiceFils incorrect pour " table " ", traceFils, 1  \
        }                                                                                                        \
    }

// Each father of `peres` current in turn in the services table, followed by its sons as `fils(pere, routine)` walks
// them when its own answer was false, until the routine answers true; a father not read is passed over. The
// current service kept.
inline bool ParcourirPeresEtFils(const cadre::Table& services, const std::vector<uint32_t>& peres,
                                 const std::function<bool()>& routine,
                                 const std::function<bool(uint32_t, const std::function<bool()>&)>& fils)
{
    void* s = cadre::Handle(services);
    if (!s)
        return false;
    XiPositionGuard garde(s);
    for (uint32_t n : peres)
        if (XiLireArticle(s, n) && (routine() || fils(n, routine)))
            return true;
    return false;
}

template <class R, const cadre::Table& D, const cadre::Table& Services, const cadre::BoutDeLien (&Bouts)[2]>
struct LiensPeresFils : cadre::AccesLiens<R, D, Bouts> {
    using Liens = cadre::AccesLiens<R, D, Bouts>;
    static constexpr uint16_t RPere = Bouts[0].membre, RFils = Bouts[1].membre;
    static constexpr int32_t IndexFils = Bouts[1].index;
    // The key of the son alone, where its father is sought (each table says whether it is unique).
    static constexpr cadre::PartieCle CleFils[] = {{RFils, 4, ComparerCardinaux}};
    // Both ends name a live service; the tables check them themselves (VerifierBouts).
    static constexpr cadre::ControleReference ReferencesBouts[] = {
        {RPere, &Services, false, Bouts[0].incorrect},
        {RFils, &Services, false, Bouts[1].incorrect},
    };

    // The work record cleared and given the pair.
    static R* PoserPaire(uint32_t pere, uint32_t fils)
    {
        R* r = Liens::Courant();
        if (r) {
            std::memset(r, 0, sizeof *r);
            cadre::Poser32(r, RPere, pere);
            cadre::Poser32(r, RFils, fils);
        }
        return r;
    }

    // Each link of the father current in turn (the links read first: the routine may delete its own).
    static bool RelationsDuPere(uint32_t pere, const std::function<bool()>& action)
    {
        return pere != 0 && Liens::ParcourirLiensDuPremier(pere, action);
    }
    static std::vector<uint32_t> RelationsDuFils(uint32_t fils) { return Liens::LiensDuSecond(fils); }

    // The son's link and its father made current; false when it has none or the father is gone.
    static bool ChercherPere(uint32_t fils)
    {
        R* r = Liens::Courant();
        void* s = cadre::Handle(Services);
        if (!r || !s || fils == 0)
            return false;
        std::memset(r, 0, sizeof *r);
        cadre::Poser32(r, RFils, fils);
        XiChercher(r, IndexFils);
        return XiResultat == 1 && XiLireArticle(s, cadre::Lire32(r, RPere));
    }

    // The father by the links, `sansPere` without one; current records kept.
    static uint32_t PereDe(uint32_t service, uint32_t sansPere)
    {
        R* r = Liens::Courant();
        if (!r || service == 0)
            return sansPere;
        XiPositionGuard garde(r);
        std::memset(r, 0, sizeof *r);
        cadre::Poser32(r, RFils, service);
        XiChercher(r, IndexFils);
        return XiResultat == 1 ? cadre::Lire32(r, RPere) : sansPere;
    }

    // Each son current in turn, those `passer` holds for left out; the first true answer stops the walk. The
    // current service kept.
    static bool ParcourirFils(uint32_t pere, const std::function<bool()>& action,
                              const std::function<bool(const void* service)>& passer = {})
    {
        void* s = cadre::Handle(Services);
        R* r = Liens::Courant();
        if (!s || !r || pere == 0)
            return false;
        XiPositionGuard garde(s);
        return RelationsDuPere(pere, [&] {
            if (!XiLireArticle(s, cadre::Lire32(r, RFils)) || (passer && passer(s)))
                return false;
            return action();
        });
    }

    static uint32_t NombreDeFils(uint32_t pere)
    {
        uint32_t nombre = 0;
        RelationsDuPere(pere, [&] { return ++nombre, false; });
        return nombre;
    }
};

template <class R, const cadre::Table& D, class S, const cadre::Table& Services, const cadre::BoutDeLien (&Bouts)[2],
          bool FilsUnique, void (*Retirer)(S& pere, const S& fils) = nullptr>
struct PeresFilsServices : LiensPeresFils<R, D, Services, Bouts> {
    using Base = LiensPeresFils<R, D, Services, Bouts>;
    using Liens = typename Base::Liens;
    using Base::PoserPaire;
    using Base::RFils;
    using Base::RPere;

    static constexpr cadre::Index IndexPeresFils[] = {{true, Base::ClePremier}, {FilsUnique, Base::CleFils}};

    // The links table described from what it says of itself (`d`: name, code, labels, identifying fields, merge
    // preparation): the pair's layout and keys, the ends' dump lines and checks, no defaults, each son merged
    // pointing to its father, and the check of each link. A pair present in the destination is matched, not added.
    static constexpr cadre::Table Decrire(cadre::Table d)
    {
        d.tailleArticle = sizeof(R);
        d.index = IndexPeresFils;
        d.dispositions = Base::DispositionsPaire;
        d.membreCle = RPere;
        d.largeurCle = 8;
        d.trace = Base::TraceBouts;
        d.references = Base::ReferencesBouts;
        d.parDefaut = cadre::ModeDefauts::Vide;
        d.apresFusion = ApresFusion;
        d.etat = cadre::EtatDe<R>;
        d.verifierCourant = VerifierCourant;
        return d;
    }

    static S* Service() { return cadre::Article<S>(Services); }

    // The son of a link read or merged points to its father; rewritten only when it changes.
    static void PointerVersLePere(uint32_t pere, uint32_t fils)
    {
        S* s = Service();
        if (!s)
            return;
        XiPositionGuard garde(s);
        if (XiLireArticle(s, fils) && s->NumeroServicePere != pere) {
            s->NumeroServicePere = pere;
            XiModifier(s);
        }
    }
    static void PointerVersLePereDuLien(const void* lien)
    {
        PointerVersLePere(cadre::Lire32(lien, RPere), cadre::Lire32(lien, RFils));
    }
    static void ApresFusion(const void*, void* destination, const TypeTransfertBases&)
    {
        PointerVersLePereDuLien(destination);
    }

    // The father made its own father, the son its son: each written back, outside any treatment code, only
    // when it changed.
    static void LierFils(uint32_t pere, uint32_t fils)
    {
        S* s = Service();
        if (!s)
            return;
        XiPositionGuard garde(s);
        if (XiLireArticle(s, pere) && (!s->EstPere || s->NumeroServicePere != pere)) {
            s->EstPere = 1;
            s->NumeroServicePere = pere;
            Reecrire(s);
        }
        if (XiLireArticle(s, fils) && (s->EstPere || s->NumeroServicePere != pere)) {
            s->EstPere = 0;
            s->NumeroServicePere = pere;
            Reecrire(s);
        }
    }

    // Refused when the two are one service or either does not exist; the father made a father and the son its
    // son. The father's count of sons is the caller's. The new link is left current.
    static bool Ajouter(uint32_t pere, uint32_t fils)
    {
        if (!Liens::Courant() || pere == fils || !cadre::Existe(Services, pere) || !cadre::Existe(Services, fils))
            return false;
        return RunDataChange(cadre::Code(D, 1), [&] {
            PoserPaire(pere, fils);
            if (!Liens::Ajouter())
                return false;
            const uint32_t n = XiNumeroCourant(Liens::Courant());
            LierFils(pere, fils);
            XiLireArticle(Liens::Courant(), n);
            return true;
        });
    }
    // The link added as it stands, the services untouched.
    static bool LierSeul(uint32_t pere, uint32_t fils) { return PoserPaire(pere, fils) && Liens::Ajouter(); }

    // The current link deleted, its son standing alone again; `Retirer` gives the father (read, then written
    // back) what it loses with the son.
    static bool SupprimerCourant()
    {
        R* r = Liens::Courant();
        if (!r || XiNumeroCourant(r) == 0 || !XiLireArticle(r, XiNumeroCourant(r)))
            return false;
        const uint32_t relation = XiNumeroCourant(r);
        const uint32_t pere = cadre::Lire32(r, RPere), fils = cadre::Lire32(r, RFils);
        return RunDataChange(cadre::Code(D, 3), [&] {
            if (S* s = Service()) {
                XiPositionGuard garde(s);
                // A son gone gives its father nothing back but the son itself.
                S ancien{};
                if (XiLireArticle(s, fils)) {
                    ancien = *s;
                    s->EstPere = 1;
                    s->NumeroServicePere = fils;
                    Reecrire(s);
                }
                if constexpr (Retirer != nullptr)
                    if (XiLireArticle(s, pere)) {
                        Retirer(*s, ancien);
                        Reecrire(s);
                    }
            }
            if (!XiLireArticle(r, relation) || !XiSupprimer(r))
                return false;
            MarkCurrentBaseModified();
            return true;
        });
    }

    // The table declared with a base: each son read points to its father.
    static void Declarer(TNetBase& base)
    {
        cadre::Declarer(D, base);
        cadre::EtatTable* e = Unites<cadre::Unite<R>>()[&base].get();
        e->descripteur->SurApresLectureArticle = [](void*, void* h, uint32_t, int32_t mode) {
            if (mode == ModeLectureArticle && XiNumeroCourant(h) != 0)
                PointerVersLePereDuLien(h);
        };
    }
    static void InscrireDeclaration() { InscrireDeclarationTable(D.nom, Declarer); }

    // A service about to be deleted: its sons stand alone, and as a son it leaves its father.
    static void DelierService(uint32_t service)
    {
        R* r = Liens::Courant();
        if (!r)
            return;
        Base::RelationsDuPere(service, [] { return SupprimerCourant(), false; });
        XiPositionGuard garde(r);
        for (uint32_t relation : Base::RelationsDuFils(service))
            if (XiLireArticle(r, relation))
                SupprimerCourant();
    }

    // The current link's dump line in a check message.
    static std::string TraceCourant() { return cadre::TracerCourant(D, 1); }

    // The check of the current link: its two ends name services and, where a son may be given several fathers,
    // it is its son's only link; a faulty link is deleted when repairing.
    static bool VerifierCourant(bool reparer, bool signaler)
    {
        R* r = Liens::Courant();
        if (!r || XiNumeroCourant(r) == 0)
            return true;
        const uint32_t relation = XiNumeroCourant(r);
        const auto supprimer = [r, relation] {
            if (XiLireArticle(r, relation))
                SupprimerCourant();
        };
        if (!Base::VerifierBouts(reparer, signaler, supprimer, TraceCourant))
            return false;
        if constexpr (FilsUnique)
            return true;
        else
            return cadre::VerifierAvecReparation(
                reparer, signaler, "Service fils avec plusieurs peres ", D.correctionImpossible,
                [&] { return XiLireArticle(r, relation) && Base::RelationsDuFils(cadre::Lire32(r, RFils)).size() == 1; },
                [] {}, TraceCourant, supprimer);
    }

private:
    static void Reecrire(S* s)
    {
        if (XiModifier(s))
            MarkCurrentBaseModified();
    }
};
