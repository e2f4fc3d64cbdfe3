#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/base/Crochets.h"
#include "framework/base/Erreur.h"
#include "framework/base/Format.h"
#include "framework/time/Temps.h"

// The error a duration reader hands back: "could not read this text as a duration", then the detail.
class TErreurChaineEnDuree : public TErreur {
public:
    explicit TErreurChaineEnDuree(std::string_view texte = {}, std::string_view detail = {});
    TErreurChaineEnDuree(std::string_view texte, std::string_view formatDetail,
                         std::initializer_list<FormatArg> arguments);
};

// Turns durations into text and back. A failed reading leaves not-a-number in the duration and hands
// back a new error that the caller owns; a successful one gives none.
class TCustomFormateurDuree : public TObject {
public:
    virtual std::string DureeEnChaine(TypeDuree d) const = 0;
    [[nodiscard]] virtual TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TypeDuree& d) const = 0;
};

// "1h05", "1 500h00", "- 0h45"; reads "1h30", "1 h 30", "(1h30)", "+1h30", "45" (minutes), "1 500h".
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
public:
    TFormateurDureeEnHeuresEtMinutes(std::string uniteHeure, std::string uniteMinute, std::string separateurMilliers);
    std::string ClassName() const override { return "TFormateurDureeEnHeuresEtMinutes"; }
    std::string DureeEnChaine(TypeDuree d) const override;
    TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TypeDuree& d) const override;

private:
    std::string UniteHeure, UniteMinute, SeparateurMilliers, LettresUnites;
    std::string Groupements[2];
};

// "1h 05mn 07s"; a bare number reads as seconds below 60.
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
public:
    TFormateurDureeEnHeuresEtMinutesEtSecondes(std::string uniteHeure, std::string uniteMinute,
                                               std::string uniteSeconde, std::string separateurMilliers);
    std::string ClassName() const override { return "TFormateurDureeEnHeuresEtMinutesEtSecondes"; }
    std::string DureeEnChaine(TypeDuree d) const override;
    TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TypeDuree& d) const override;

private:
    std::string UniteHeure, UniteMinute, UniteSeconde, SeparateurMilliers, LettresUnites;
    std::string Groupements[2];
};

// Hours as a decimal number with two decimals ("1,50" for 1h30).
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
public:
    std::string ClassName() const override { return "TFormateurDureeEnNombreDecimalDHeures"; }
    std::string DureeEnChaine(TypeDuree d) const override;
    TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TypeDuree& d) const override;
};

// Hours and hundredths: whole minutes map onto whole hundredths and back ("0,02" for one minute).
// Reading takes at most two decimals, scaled by their number ("1,5" is 1.50 h).
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
public:
    std::string ClassName() const override { return "TFormateurDureeEnHeuresEtCentiemes"; }
    std::string DureeEnChaine(TypeDuree d) const override;
    TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TypeDuree& d) const override;
};

// The shortest form: "1,5", "2", "0,02".
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
public:
    std::string ClassName() const override { return "TFormateurDureeEnHeuresEtCentiemesMinimise"; }
    std::string DureeEnChaine(TypeDuree d) const override;
};

// Traces: "1.5 soit 1 jour 12 heures", "NAN", "+ infini".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
public:
    std::string ClassName() const override { return "TFormateurDureePourDebogage"; }
    std::string DureeEnChaine(TypeDuree d) const override;
    TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TypeDuree& d) const override;
};

// Digits grouped by three from the right with the separator: "1234567" -> "1 234 567".
std::string GrouperChiffres(const std::string& chiffres, std::string_view separateur);

// What the durations ask of the current base, which is read above the framework: the duration of one
// place of its grid. Unset, a place is no duration.
struct CrochetsOutilDuree {
    std::function<TypeDuree()> PasDeLaBase;
};
VOK_CROCHETS(CrochetsOutilDuree, PasDeLaBase);
CrochetsOutilDuree& CrochetsDeLOutilDuree();

// The single access point for showing, reading and converting durations to time steps of the current
// base. The shared formatters are made on first use with the hour texts of that moment.
class TOutilDuree {
public:
    TOutilDuree() = delete;

    // 0 hours and minutes (at start), 1 hours and hundredths.
    static uint8_t ModeAffichage;
    // The user preference "durations typed in minutes".
    static void FixerSaisieDureesEnMinutes(bool enMinutes) { ModeAffichage = enMinutes ? 0 : 1; }

    static const TCustomFormateurDuree& FormateurHeuresEtMinutes();
    static const TCustomFormateurDuree& FormateurHeuresMinutesEtSecondes();
    static const TCustomFormateurDuree& FormateurHeuresEtCentiemes();
    static const TCustomFormateurDuree& FormateurHeuresEtCentiemesMinimise();
    // Frees the shared formatters (at shutdown).
    static void Finaliser();

    static std::string DureeEnChaine(TypeDuree d);
    static std::string DureeEnHeuresEtMinutes(TypeDuree d);
    static std::string DureeEnHeuresMinutesEtSecondes(TypeDuree d);
    static std::string DureeEnHeuresEtCentiemes(TypeDuree d);
    static std::string DureeEnHeuresEtCentiemesMinimise(TypeDuree d);
    static std::string MinutesEnChaine(double minutes);
    static std::string MinutesEnHeuresEtMinutes(double minutes);
    static TypeDuree DureeDepuisUnitesParHeure(double unitesParHeure, double x);

    // The step of the current base: the duration of one place of its grid.
    static TypeDuree PasDeLaBase();
    static TypeDuree DureeDeNombreDePas(double x);
    static TypeDuree DureeDeNombreDePasDe(TypeDuree pas, double x);
    static std::string NombreDePasEnChaine(double x);
    static std::string NombreDePasDeEnChaine(TypeDuree pas, double x);
    static int32_t NombreDePasDeDuree(TypeDuree d);
    // Whole steps in d rounded down; 0x7FFFFFFF for a zero step.
    static int32_t NombreDePasDeDureeDe(TypeDuree d, TypeDuree pas);

    // Flags of the rounded step counts: down, up, at least one step.
    static constexpr uint32_t ArrondiInferieur = 1;
    static constexpr uint32_t ArrondiSuperieur = 2;
    static constexpr uint32_t AuMoinsUnPas = 8;
    static int32_t NombreDePasArrondi(TypeDuree d, TypeDuree pas, uint32_t drapeaux);
    static TypeDuree ArrondirAuPas(TypeDuree d, TypeDuree pas, uint32_t drapeaux);
    static int32_t ConvertirPasArrondis(int32_t n, TypeDuree pas1, TypeDuree pas2, uint32_t drapeaux);
};

// Takes the hour letter and the minutes suffix from the dictionary.
void InitialiserAbreviationsDuree();
