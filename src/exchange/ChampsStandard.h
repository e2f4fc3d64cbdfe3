#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/ImportExport.h"
#include "framework/base/Association.h"
#include "framework/time/Temps.h"

// ---- the anomalies of the standard fields, each with its status

#define VOK_STATUT_IMPORT(Classe, statut)                                                                             \
    class Classe : public EExceptionImportStatut {                                                                    \
    public:                                                                                                           \
        explicit Classe(std::string message) : EExceptionImportStatut(statut, std::move(message)) {}                  \
    }

VOK_STATUT_IMPORT(EExceptionImportExportTrim, 1);
VOK_STATUT_IMPORT(EExceptionImportExportChaineObligatoireVide, 4);
VOK_STATUT_IMPORT(EExceptionImportExportChaineVide, 3);
VOK_STATUT_IMPORT(EExceptionImportExportDureeMultiplePasHoraire, 1);
VOK_STATUT_IMPORT(EExceptionImportExportChampsMultiples, 1);
VOK_STATUT_IMPORT(EExceptionImportExportFormatDate, 3);
VOK_STATUT_IMPORT(EExceptionImportExportFormatEntier, 3);
#undef VOK_STATUT_IMPORT

class EExceptionImportExportChaineTropLongue : public EExceptionImportStatut {
public:
    EExceptionImportExportChaineTropLongue(std::string message, int32_t longueurMax)
        : EExceptionImportStatut(1, std::move(message)), LongueurMax(longueurMax)
    {
    }
    int32_t LongueurMax;
};

// "La valeur doit appartenir à la liste…", the accepted texts eleven on the first line, ten on the next ones.
class EExceptionImportExportEnumere : public EExceptionImportStatut {
public:
    explicit EExceptionImportExportEnumere(const std::vector<std::string>& valeurs);
};

// A text that is no duration (given without its sign).
class EExceptionImportExportDureeIncorrecte : public EExceptionImportStatut {
public:
    explicit EExceptionImportExportDureeIncorrecte(std::string_view texte);
};

// The texts of the bounds, each empty when that bound is not set.
class EExceptionImportExportHorsBornes : public EExceptionImportStatut {
public:
    EExceptionImportExportHorsBornes(const std::string& minimum, const std::string& maximum);
};

// ---- the fields

// A text. Correcting mode repairs silently (cut, trim, default); reporting mode raises the anomaly.
class TChampStdString : public TChampImportExport {
public:
    using TChampImportExport::TChampImportExport;

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;
    bool EstVide() const override;
    std::string Exporter() const override;

    std::string Valeur;
    bool VideAutorise = true;
    // -1 (or 0): no limit; in characters.
    int32_t LongueurMax = -1;
    std::string ValeurParDefaut;
    bool SupprimerEspaces = false;

protected:
    // The empty-value rule, once Valeur is set.
    void ControlerVide(bool corriger);
};

// A text taken from a list of accepted texts, each with a number.
class TChampEnumString : public TChampStdString {
public:
    using TChampStdString::TChampStdString;

    void Importer(std::string_view texte, bool corriger) override;
    // The number of the text (case not counting), 0 when it is not in the list.
    int32_t ValeurAssociee(std::string_view texte) const;
    void AjouterValeur(std::string texte, int32_t numero) { Valeurs.emplace_back(std::move(texte), numero); }
    bool Accepte(std::string_view texte) const;

    std::vector<std::pair<std::string, int32_t>> Valeurs;
};

// 1/0, OUI/NON, O/N, VRAI/FAUX, V/F.
class TChampStringBoolean : public TChampEnumString {
public:
    TChampStringBoolean(std::string nom, std::string libelle, std::string titre, bool obligatoire);

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;
    bool EstVide() const override;
    void FixerDefaut(bool defaut) { ValeurParDefaut = defaut ? "1" : "0"; }

    bool Booleen = false;
};

// A telephone number, taken as it is.
class TChampStringTelephone : public TChampStdString {
public:
    using TChampStdString::TChampStdString;
};

// A text made of sub-fields joined by a separator (a code and a label joined by "+").
class TChampStdStringMulti : public TChampStdString {
public:
    using TChampStdString::TChampStdString;

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;
    void Configurer(char separateur, std::vector<std::string> noms, std::vector<int32_t> longueurs);
    std::string SousValeur(int32_t index) const;

    std::vector<std::string> SousValeurs;
    char Separateur = ' ';
    std::vector<std::string> NomsSousChamps;
    std::vector<int32_t> LongueursSousChamps;
};

// A list of items joined by a separator; empty items are dropped.
class TChampStringListe : public TChampStdString {
public:
    using TChampStdString::TChampStdString;

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;
    int32_t NombreElements() const { return static_cast<int32_t>(Elements.size()); }
    const std::string& Element(int32_t index) const { return Elements.at(static_cast<size_t>(index)); }

    // -1: no limit.
    int32_t LongueurMaxElement = -1;
    std::vector<std::string> Elements;
    char Separateur = ';';
};

// A field holding one value of its type, empty while that value is the default.
template <class T>
class TChampAValeur : public TChampImportExport {
public:
    using TChampImportExport::TChampImportExport;

    void Vider() override { Valeur = ValeurParDefaut; }
    bool EstVide() const override { return Valeur == ValeurParDefaut; }

    T Valeur{};
    T ValeurParDefaut{};
};

class TChampStringInteger : public TChampAValeur<int32_t> {
public:
    using TChampAValeur::TChampAValeur;

    void Importer(std::string_view texte, bool corriger) override;
    std::string Exporter() const override { return std::to_string(Valeur); }

    // The extremes of the type stand for no bound.
    int32_t Min = std::numeric_limits<int32_t>::min();
    int32_t Max = std::numeric_limits<int32_t>::max();
};

// A date in the user's short date format, in days.
class TChampStringDate : public TChampAValeur<double> {
public:
    using TChampAValeur::TChampAValeur;

    void Importer(std::string_view texte, bool corriger) override;
    std::string Exporter() const override;

    // -1: no bound.
    double Min = -1;
    double Max = -1;
};

// Short text to real, case counting; -1 answers an absent text.
class TAssociationStringDouble : public _TEMPLATE_ASSOC<std::string, double> {
public:
    TAssociationStringDouble() : _TEMPLATE_ASSOC<std::string, double>(-1.0, true, false, false) {}
};

// A duration written 1h15, 1:15, 1,25 (decimal hours) or 75 (hours); a named text may stand for a duration.
class TChampStringDuree : public TChampAValeur<TypeDuree> {
public:
    using TChampAValeur::TChampAValeur;

    void Importer(std::string_view texte, bool corriger) override;
    std::string Exporter() const override;
    void AjouterDureeNommee(std::string_view texte, TypeDuree duree);
    // The duration of a text, signed; an invalid one gives the default in correcting mode.
    TypeDuree LireDuree(std::string_view texte, bool corriger) const;

    // Infinite: no minimum, no maximum, no step.
    TypeDuree Min{std::numeric_limits<double>::infinity()};
    TypeDuree Max{std::numeric_limits<double>::infinity()};
    TypeDuree PasHoraire{std::numeric_limits<double>::infinity()};

private:
    TAssociationStringDouble FDureesNommees;
};

// A duration in hours and minutes as the exchanges write it ("1h15"); empty for an infinite one.
// The text without the blanks and control characters at its ends.
std::string_view SansBlancsDeBord(std::string_view texte);
std::string DureeEchangeEnTexte(TypeDuree duree);
