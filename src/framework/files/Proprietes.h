#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"

// Errors of the property tree; the file savers of trees derive theirs from EExceptionPropriete.
class EExceptionPropriete : public Exception {
public:
    using Exception::Exception;
};
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
// A sorted list without duplicates refused a name it already holds.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// Kinds of values; the numbers are those the savers write.
enum TGenrePropriete : uint8_t {
    tvInteger = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvExtended = 3,
    tvString = 4,
    tvBoolean = 5,
    tvProprietes = 6,
    tvSet = 7,
    tvBlob = 8,
};

class TProprietes;

// One value: its kind and the content of that kind. A record read from a tree is a shallow copy:
// the nested set and the block it points to stay the tree's. A record built with ValeurProprietes
// hands its set over to the tree when it is added.
struct TypeValeurPropriete {
    TGenrePropriete Genre = tvInteger;
    int32_t Entier = 0;
    uint32_t Cardinal = 0;
    int64_t Int64 = 0;
    double Extended = 0.0;
    bool Booleen = false;
    std::string Chaine;
    TProprietes* Proprietes = nullptr;
    std::array<uint8_t, 32> Ensemble{};
    const uint8_t* Bloc = nullptr;
    int32_t TailleBloc = 0;
};

TypeValeurPropriete ValeurEntier(int32_t v);
TypeValeurPropriete ValeurCardinal(uint32_t v);
TypeValeurPropriete ValeurInt64(int64_t v);
TypeValeurPropriete ValeurExtended(double v);
TypeValeurPropriete ValeurBooleen(bool v);
TypeValeurPropriete ValeurChaine(std::string_view v);
TypeValeurPropriete ValeurProprietes(TProprietes* v);

// Raises EExceptionProprieteTypeMismatch when the kind found is not the one expected.
void VerifierGenre(TGenrePropriete trouve, TGenrePropriete attendu);
int32_t EntierDeValeur(const TypeValeurPropriete& v);
uint32_t CardinalDeValeur(const TypeValeurPropriete& v);
double ExtendedDeValeur(const TypeValeurPropriete& v);
std::string ChaineDeValeur(const TypeValeurPropriete& v);
bool BooleenDeValeur(const TypeValeurPropriete& v);
TProprietes* ProprietesDeValeur(const TypeValeurPropriete& v);

// A tree of named settings; a value may itself be a set, reached by a dotted path (Marge.HautPortrait).
// Names are compared ignoring case, in the French collation, and kept in that order.
class TProprietes : public TObject {
public:
    // One value object per name: its record and what the record refers to.
    class TValeurProp : public TObject {
    public:
        // Takes over the nested set of a kind-6 record; copies the string.
        explicit TValeurProp(const TypeValeurPropriete& valeur);
        ~TValeurProp() override;
        TValeurProp(const TValeurProp&) = delete;
        TValeurProp& operator=(const TValeurProp&) = delete;

        // A Set value: 32 zero bytes with the first count (at most 32) bytes given.
        static std::unique_ptr<TValeurProp> CreerEnsemble(const uint8_t* octets, int32_t nombre);
        // A Blob value owning a copy of the bytes.
        static std::unique_ptr<TValeurProp> CreerBloc(const uint8_t* octets, int32_t nombre);

        // The record, its block pointer refreshed to the owned copy.
        const TypeValeurPropriete& Valeur() const { return FValeur; }
        // Detaches the nested set (the value keeps none).
        TProprietes* DetacherProprietes();

    private:
        TValeurProp() = default;
        TypeValeurPropriete FValeur;
        std::vector<uint8_t> FBloc;
    };

    TProprietes() = default;
    ~TProprietes() override;
    TProprietes(const TProprietes&) = delete;
    TProprietes& operator=(const TProprietes&) = delete;

    void Vider();
    // Trades every entry with another tree.
    void Echanger(TProprietes& autre) noexcept { FNoms.swap(autre.FNoms); }

    void Ajouter(std::string_view chemin, const TypeValeurPropriete& valeur);
    void Remplacer(std::string_view chemin, const TypeValeurPropriete& valeur);
    void AjouterEnsemble(std::string_view chemin, const uint8_t* octets, int32_t nombre);
    // The tree takes the value object over; it is freed when the insertion fails.
    void Inserer(std::string_view chemin, std::unique_ptr<TValeurProp> valeur, bool remplacer);

    bool Chercher(std::string_view chemin, TypeValeurPropriete& valeur) const;
    void Lire(std::string_view chemin, TypeValeurPropriete& valeur) const;
    bool Existe(std::string_view chemin) const;

    int32_t LireEntier(std::string_view chemin, int32_t defaut) const;
    uint32_t LireCardinal(std::string_view chemin, uint32_t defaut) const;
    std::string LireChaine(std::string_view chemin, std::string_view defaut) const;
    bool LireBooleen(std::string_view chemin, bool defaut) const;
    // Copies count bytes (at most the stored content) of a Set or Blob value; whether the path exists.
    bool LireEnsemble(std::string_view chemin, uint8_t* tampon, int32_t nombre) const;

    // A new, independent set with the same names and values.
    std::unique_ptr<TProprietes> Copier() const;
    // Takes a nested set out of the tree; null when the name is missing.
    std::unique_ptr<TProprietes> Extraire(std::string_view chemin);

    static void DecouperChemin(std::string_view chemin, std::string& premier, std::string& reste);

    // The walk over the names, in the set's order.
    int32_t Nombre() const { return static_cast<int32_t>(FNoms.size()); }
    // The name and value record at a position; raises EExceptionProprieteInexistante out of range.
    std::pair<std::string, TypeValeurPropriete> Element(int32_t index) const;

private:
    using Entree = std::pair<std::string, std::unique_ptr<TValeurProp>>;
    // Position of the name, or of its insertion point with trouve false.
    size_t Rechercher(std::string_view nom, bool& trouve) const;
    const TValeurProp* Valeur(std::string_view nom) const;

    std::vector<Entree> FNoms;
};
