#pragma once

// Small article model for the tests: a field of 32-bit integers standing for the typed fields,
// and two article classes publishing such fields.

#include <initializer_list>
#include <memory>

#include "datafile/articles/Article.h"
#include "datafile/articles/CustomChamp.h"
#include "datafile/articles/CustomTable.h"
#include "framework/containers/ArrayOfInteger.h"

class TChampEntierTest : public TCustomChamp {
public:
    TChampEntierTest() = default;
    TChampEntierTest(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve, int32_t option)
        : TCustomChamp(nom, table, taillePage, reserve, option)
    {
    }
    static std::optional<std::vector<std::string>> TypesGeres()
    {
        return std::vector<std::string>{"EntierTest", "ENTIER32TEST"};
    }

    int32_t Valeur(int32_t position) { return Valeurs.PlaceVide(position) ? 0 : Valeurs.LireElement(position); }
    void FixerValeur(int32_t position, int32_t valeur) { Valeurs.EcrireElement(valeur, position); }

    int32_t NombreValeurs() override { return Valeurs.NombreElements(); }
    void Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                  TCustomTable* table) override
    {
        TCustomChamp::Assigner(source, option, base, tableSource, table);
        Valeurs.Assigner(dynamic_cast<TChampEntierTest&>(source).Valeurs);
    }
    bool EstLibre(int32_t position) override { return Valeurs.PlaceVide(position); }
    int32_t PremierePositionLibre() override { return Valeurs.PremierePlaceVide(); }
    void Initialiser(int32_t position) override { Valeurs.EcrireElement(0, position); }
    void NouvellePosition(int32_t position) override { Valeurs.EcrireElement(0, position); }
    bool SupprimerPosition(int32_t position) override
    {
        const bool occupee = !Valeurs.PlaceVide(position);
        Valeurs.Effacer(position, true);
        Notifier(EvenementModification(), nullptr);
        return occupee;
    }
    bool EstValeurNulle(int32_t position) override { return !EstLibre(position) && Valeur(position) == 0; }
    int32_t Comparer(TCustomChamp& autre, int32_t positionAutre, int32_t position, int32_t, int32_t) override
    {
        if (EstLibre(position))
            return -2;
        const int32_t a = dynamic_cast<TChampEntierTest&>(autre).Valeur(positionAutre);
        const int32_t b = Valeur(position);
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    void CopierValeur(TCustomChamp& source, int32_t positionSource, int32_t position) override
    {
        Valeurs.EcrireElement(dynamic_cast<TChampEntierTest&>(source).Valeur(positionSource), position);
        Notifier(EvenementModification(), nullptr);
    }
    void VersParametre(int32_t, TCustomParametre&) override {}
    void DepuisParametre(int32_t, TCustomParametre&) override {}
    TCustomArray* NouveauTableau(int32_t nombre) override
    {
        auto* tableau = new TArrayOfInteger(32);
        for (int32_t i = 0; i < nombre; ++i)
            tableau->EcrireElement(0, i);
        return tableau;
    }
    void AjouterATableau(int32_t position, TCustomArray& tableau, int32_t) override
    {
        dynamic_cast<TArrayOfInteger&>(tableau).Ajouter(Valeur(position));
    }
    std::string Texte(int32_t position) override { return std::to_string(Valeur(position)); }

    TArrayOfInteger Valeurs{1024};
};

// An article of two integer fields, Code (0) and Quantite (1).
class TArticleTest : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;

    int32_t Code() const { return Valeur<TChampEntierTest>(0); }
    void SetCode(int32_t v) { FixerValeur<TChampEntierTest>(0, v); }
    int32_t Quantite() const { return Valeur<TChampEntierTest>(1); }
    void SetQuantite(int32_t v) { FixerValeur<TChampEntierTest>(1, v); }
};

// An article class publishing nothing.
class TArticleVide : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
};

// Registers the test field type and the article classes (once).
void PreparerModeleTest();

// The article of class T obtained from the class's transient table, with the given values.
TArticleTest* ArticleTransitoire(int32_t code, int32_t quantite);

class TTable;
// A table holding articles of the given codes (quantity 0), numbered from 1; a refused article is
// left out.
std::unique_ptr<TTable> TableDeCodes(std::initializer_list<int32_t> codes);
