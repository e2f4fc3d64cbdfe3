#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "datafile/articles/ArrayOfChamp.h"
#include "datafile/articles/SauvegardeXML.h"
#include "framework/base/Verifiable.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/base/ObjetEvent.h"

class TArticle;
class TBase;
class TFabriqueArticles;

// The position that stands for no article.
constexpr int32_t PositionAucune = 0x7FFFFFFF;

// Error codes of the tables of the article model (their texts are plain texts, see TexteErreur).
enum : int32_t {
    ErreurTableAucune = 0,
    ErreurArticleInexistant = -1,
    ErreurSuppressionImpossible = -6,
    ErreurAssignationImpossible = -7,
    ErreurTablePleine = -8,
};

// The four events of the article tables, taken once for all tables when the program starts.
struct TEvenementsTables {
    TypeEventId AvantAssignation;
    TypeEventId ApresAssignation;
    TypeEventId AvantSuppression;
    TypeEventId ApresSuppression;
};
const TEvenementsTables& EvenementsTables();

class TProprietePubliee;

// Makers of the fields that the type registry does not give: each of those field units installs its
// own when it starts. A table meeting such a property before its maker is installed cannot be made.
struct TCreateursChamps {
    // A property whose class is an article class.
    TCustomChamp* (*Reference)(const std::string& nom, TCustomTable* table, TClassRef classeDesignee,
                               int32_t taillePage, const TProprietePubliee& champPublie) = nullptr;
    // A property of any other class.
    TCustomChamp* (*Objet)(const std::string& nom, TCustomTable* table, int32_t taillePage) = nullptr;
    TCustomChamp* (*Interface)(const std::string& nom, TCustomTable* table, int32_t taillePage) = nullptr;
};
TCreateursChamps& CreateursChamps();

// A table that cannot be made for its article class (a property whose field class is unknown).
class EChampInconnu : public Exception {
public:
    using Exception::Exception;
};

// A set of articles of one article class, kept by field: one field object per published property of
// the class, each holding the value of every position. An article exists at a position when the first
// field holds a value there.
class TCustomTable : public TObjetAbonnant,
                     public TTracableParDelegue,
                     public IVerificationDeleguee,
                     public ISauvegardeXML {
public:
    // A transient table says so here: its fields are made by this constructor and ask it.
    TCustomTable(TClassRef classeArticle, TBase* base, int32_t taillePage, bool transitoire = false);
    ~TCustomTable() override;
    TCustomTable(const TCustomTable&) = delete;
    TCustomTable& operator=(const TCustomTable&) = delete;

    // --- Virtual operations ------------------------------------------------------------------
    virtual bool CopierValeurs(TCustomTable& tableSource, int32_t positionSource, int32_t position);
    // Writes the article's values into the position.
    virtual bool Affecter(TArticle& article, int32_t& position);
    // Makes this table, created blank, a copy of Source.
    virtual void Assigner(TCustomTable& source, int32_t option, TBase* base);
    virtual void ReferenceDe(int32_t position, TypeReferenceArticle& reference);
    virtual bool NouvellePosition(int32_t& position);
    virtual bool LibererPosition(int32_t numero);
    virtual bool AssignerArticle(TArticle& article, int32_t position);
    virtual bool CopierArticle(TArticle& article, int32_t position);
    virtual bool ModifierArticle(int32_t numero, TArticle& article);
    virtual bool Supprimer(TArticle& article);
    virtual bool SupprimerNumero(int32_t numero);
    virtual std::string TexteErreur();
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
    virtual std::string TraceChamps(TCustomTraceur* traceur);
    virtual std::string TraceElements(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TraceAvecClasse(uint8_t option, TCustomTraceur* traceur);
    TNoeudXML SauverXML(TNoeudXML parent, uint8_t mode) override;
    // "Table de '<class>' (<n> élément(s))", empty with tracing off.
    virtual std::string Trace();
    virtual bool EstTransitoire() { return FTransitoire; }

    // --- Queries -----------------------------------------------------------------------------
    TClassRef ClasseArticle() const { return FClasseArticle; }
    TBase* Base() const { return FBase; }
    TCustomChamp* Champ(int32_t numero) const;
    int32_t NombreChamps() const { return FChamps ? FChamps->NombreElements() : 0; }
    TCustomChamp* PremierChamp() const { return FPremierChamp; }
    int32_t NombreArticles() const { return FNombreArticles; }
    int32_t CodeErreur() const { return FCodeErreur; }
    const TArrayOfCardinal& PositionsLibres() const { return *FPositionsLibres; }
    TFabriqueArticles* Fabrique() const { return FFabrique.get(); }
    bool EstValide(int32_t position) const;
    // Whether every field has a field of the same number and class in the other table.
    bool ChampsCompatibles(TCustomTable& source) const;
    // Stores a failure's code (the factories report theirs on their table).
    void FixerErreur(int32_t code) { FCodeErreur = code; }
    int32_t ComparerArticle(int32_t position, TArticle& article);
    // The refused null references of the position's reference fields, under one parent error.
    TErreur* VerifierReferencesNulles(int32_t position);
    bool TraiterReferencants(int32_t position);
    std::string TracerArticle(int32_t position, uint8_t option, TCustomTraceur* traceur);
    std::string TexteArticle(int32_t position);

    // The traceable interface's operations, served by the table's own.
    std::string TracerProprietes(TCustomTraceur* traceur) override { return TraceChamps(traceur); }
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override
    {
        return TraceElements(detail, traceur);
    }
    std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override { return TraceAvecClasse(detail, traceur); }
    std::string TexteDeTrace() override { return Trace(); }

protected:
    // The blank object of a copy: Assigner fills it.
    TCustomTable();
    void* ObtenirInterface(const TGUID& iid) override;
    // Appends a field that the subclass made itself (it becomes the first field when there is none).
    void AjouterChamp(TCustomChamp* champ);
    // Only for a field that is not in the list (the origin field of a transient table).
    void FixerPremierChamp(TCustomChamp* champ) { FPremierChamp = champ; }
    void FixerFabrique(std::unique_ptr<TFabriqueArticles> fabrique);
    // Frees the factory first, as the subclasses' destruction does.
    void LibererFabrique();

private:
    void CreerChamps(int32_t taillePage);

    TClassRef FClasseArticle = nullptr;
    TBase* FBase = nullptr;
    std::unique_ptr<TArrayOfChamp> FChamps;
    TCustomChamp* FPremierChamp = nullptr;
    int32_t FNombreArticles = 0;
    std::unique_ptr<TFabriqueArticles> FFabrique;
    std::unique_ptr<TArrayOfCardinal> FPositionsLibres;
    int32_t FCodeErreur = 0;
    bool FTransitoire = false;
    std::unique_ptr<_TDELEGUE_VERIFIABLE_> FDelegueVerifiable;
};
