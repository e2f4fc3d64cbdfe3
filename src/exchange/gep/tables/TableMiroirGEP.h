#pragma once

// What the description of every mirror table of the ministry's files says alike, declared once: its records
// are of type T, its name in the base file is its label in capitals ("RelationGroupeEleveGEP" is stored as
// "RELATIONGROUPEELEVEGEP"), a new base gives it nothing but its defaults code (no placeholder: the files
// bring every record), a check message is followed by the record's number, and merges match a record on the
// first part of the index they search (`indexCle`). A table whose checks speak of its records ("pour la
// relationGroupeEleveGEP ") names the article they take; its messages follow from it. Each table's own
// description keeps the rest.

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/TextesFixes.h"
#include "datafile/Xi.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinGroupeGEP.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace cadre {

// A mirror table of records of type T labelled `Libelle` in dumps; `Article` ("la", "le"), when given, is
// the one its check messages put before the label, first letter lowered.
template <class T, MotFixe Libelle, MotFixe Article = "">
struct MiroirGEP {
    static_assert(Libelle.longueur > 0);
    static constexpr std::array<char, Libelle.longueur + 1> Nom = textes_fixes::EnMajuscules(Libelle);

private:
    // " pour la relationGroupeEleveGEP ", which the check messages end with.
    static constexpr size_t LongueurPour = 6 + Article.longueur + 1 + Libelle.longueur + 1;
    static constexpr std::array<char, LongueurPour + 1> Pour = textes_fixes::Joindre<LongueurPour>(
        {{" pour ", 6}, {Article.texte, Article.longueur}, {" ", 1},
         {Libelle.texte, Libelle.longueur, true}, {" ", 1}});
    static constexpr std::array<char, 21 + LongueurPour + 1> TexteCorrection =
        textes_fixes::Joindre<21 + LongueurPour>({{"Correction impossible", 21}, {Pour.data(), LongueurPour}});
    template <MotFixe Champ>
    static constexpr std::array<char, Champ.longueur + 10 + LongueurPour + 1> TexteIncorrect =
        textes_fixes::Joindre<Champ.longueur + 10 + LongueurPour>(
            {{Champ.texte, Champ.longueur}, {" incorrect", 10}, {Pour.data(), LongueurPour}});

public:
    // "Correction impossible pour la relationGroupeEleveGEP ".
    static constexpr const char* CorrectionImpossible = TexteCorrection.data();
    // "NumeroEleveGEP incorrect pour la relationGroupeEleveGEP ": field `Champ` of a record naming none.
    template <MotFixe Champ>
    static constexpr const char* Incorrect = TexteIncorrect<Champ>.data();

    static constexpr Table Decrire(Table d)
    {
        d.nom = Nom.data();
        d.libelle = Libelle.texte;
        if constexpr (Article.longueur > 0)
            d.correctionImpossible = CorrectionImpossible;
        d.tailleArticle = sizeof(T);
        d.champsIdentifiants = 1;
        d.parDefaut = ModeDefauts::Vide;
        d.etat = EtatDe<T>;
        if (!d.index.empty()) {
            const PartieCle& p = d.index[size_t(d.indexCle - 3)].parties.front();
            d.membreCle = p.membre;
            d.largeurCle = p.largeur;
        }
        return d;
    }
    // What every table gives besides: the module of its treatment codes, its indexes from 3 on, its file
    // layouts (oldest first) and its dump fields; `d` holds the entries of its own.
    static constexpr Table Decrire(uint8_t module, std::span<const Index> index, std::span<const Disposition> dispositions,
                                   std::span<const ChampTrace> trace, Table d = {})
    {
        d.module = module;
        d.index = index;
        d.dispositions = dispositions;
        d.trace = trace;
        return Decrire(d);
    }
};

// The registration of a mirror table D whose records a table of the base names: its declaration with every
// base, and its answers to what that table asks through its hooks: the record of an Ident, the Ident of a
// record, and a record's dump of fields `champs` at an indentation.
template <const Table& D, class DIdent, class Ident, class Trace>
void InscrireAvecRenvois(DIdent& dIdent, Ident& ident, Trace& tracer, uint64_t champs)
{
    InscrireDeclaration(D);
    dIdent = [](uint32_t i) { return NumeroDIdent(D, i); };
    ident = [](uint32_t n) { return IdentDe(D, n); };
    tracer = [champs](uint32_t n, int32_t indentation) { return Tracer(D, n, champs, "", false, false, indentation); };
}
// The same for a table of the base whose records keep one of D by `membre` (sought on `index`): once it goes,
// each of them loses it, current in turn for `retirer(0)`, the first step of the deletion (InscrireRetraitLiens).
template <const Table& D, class DIdent, class Ident, class Trace>
void InscrireAvecRenvois(DIdent& dIdent, Ident& ident, Trace& tracer, uint64_t champs, const Table& base,
                         int32_t index, uint16_t membre, bool (*retirer)(uint32_t))
{
    InscrireAvecRenvois<D>(dIdent, ident, tracer, champs);
    InscrireRetraitLiens(base, index, membre, D, 0, [retirer] { return retirer(0); });
}

// A choice that the steps of a record's deletion ask while it runs (whether the relations with the base's records
// go too): true outside a deletion.
class ChoixEnSuppression {
public:
    bool operator()() const { return choix_; }
    // The current record of `d` deleted, forced, under `choix`, and the choice as it was afterwards; false
    // without a current record.
    bool SupprimerCourant(const Table& d, bool choix)
    {
        void* h = Handle(d);
        if (!h || XiNumeroCourant(h) == 0)
            return false;
        const bool avant = choix_;
        choix_ = choix;
        const bool supprime = cadre::SupprimerCourant(d, true);
        choix_ = avant;
        return supprime;
    }

private:
    bool choix_ = true;
};

// The reference of a record of the ministry's files to a GEP group or to a GEP division, by what the record's
// flag says (`EstGroupe`), stored under `nom` and never none: read, written and merged as a record of the table
// chosen (Conversion::IdentDiffere in its layouts; TraduireChoisi for an old stream's rank).
template <class T, bool (*EstGroupe)(const T&)>
constexpr Lien LienGroupeOuDivision(const char* nom, uint16_t membre)
{
    return {.nom = nom, .membre = membre, .optionnelle = false, .cibleDe = [](const void* a) -> const Table* {
                return EstGroupe(*static_cast<const T*>(a)) ? &TableGroupeGEP : &TableDivisionGEP;
            }};
}

// The mark that several mirror tables set once a record of the base was built from, or matched with, one of
// theirs (member `Traite`, edited by VOK_MODIFIER_CHAMP): its dump line.
template <class T>
constexpr ChampTrace TraceTraite{"Traite = %s;", 0, 0, GenreTrace::Texte,
                                 [](const void* a) { return TexteVraiFaux(static_cast<const T*>(a)->Traite != 0); }};

} // namespace cadre
