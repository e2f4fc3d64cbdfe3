#pragma once

#include "controls/lists/QxSelec.h"
#include "framework/base/Crochets.h"
#include "framework/time/Temps.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The standard selection windows: a value of a range, a text of a list, rows whose texts a handler gives;
// and the class methods that build, run and free them.

// The text of a value.
using TRoutineTexteValeur = std::function<void(int32_t valeur, std::string& texte)>;

class TQxSelecPredefini : public TQxSelec {
    Q_OBJECT

public:
    // Row 0 shows `texteFixe` when it is not empty; row r else shows the routine's text of r + premiereValeur.
    TQxSelecPredefini(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin, const QString& caption,
                      const std::string& texteFixe, int32_t premiereValeur, TRoutineTexteValeur routine);

    void TexteCellule(int32_t colonne, int32_t ligne, bool surligne, TCelluleSelec& cellule) override;

private:
    std::string FTexteFixe;
    int32_t FPremiereValeur;
    TRoutineTexteValeur FRoutine;
};

class TQxSelecEnum : public TQxSelec {
    Q_OBJECT

public:
    TQxSelecEnum(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin, const QString& caption,
                 std::vector<std::string> textes);

    void TexteCellule(int32_t colonne, int32_t ligne, bool surligne, TCelluleSelec& cellule) override;
    int32_t LargeurTextes() const;

private:
    std::vector<std::string> FTextes;
};

// The class methods: each builds a window without owner on the skin its class gives, runs it and frees it.
class TSaisieStd {
public:
    virtual ~TSaisieStd() = default;
    virtual TQxbsSkinData* DonneesSkin() const = 0;

    int32_t ChoisirValeur(const QString& caption, int32_t premiere, int32_t derniere, int32_t initiale,
                          int32_t defaut, const QRect& ancrage, TRoutineTexteValeur routine,
                          const std::string& texteFixe = {}, QWidget* controle = nullptr, bool ajuster = false) const;
    int32_t ChoisirNombre(const QString& caption, int32_t premiere, int32_t derniere, int32_t initiale, int32_t defaut,
                          const QRect& ancrage, const std::string& texteFixe = {}, QWidget* controle = nullptr,
                          bool ajuster = false) const;
    int32_t ChoisirDansListe(const QString& caption, const std::vector<std::string>& textes, int32_t initial,
                             int32_t defaut, const QRect& ancrage, QWidget* controle = nullptr,
                             bool ajuster = false) const;
    int32_t ChoisirAvecTexte(const QString& caption, int32_t nombreLignes, int32_t initiale, int32_t defaut,
                             const QRect& ancrage, TQxSelecAvecHandlers::TSurTexteCellule surTexte,
                             QWidget* controle = nullptr, bool ajuster = false) const;

    // Answers the window each method is about to run (tests look at it, or answer it); null to stop watching.
    static std::function<void(TQxSelec& fenetre)> SurFenetreCreee;

private:
    int32_t Executer(TQxSelec& fenetre, int32_t nombreLignes, int32_t initiale, TOptionsSelec options, int32_t defaut,
                     QWidget* controle, bool ajuster) const;
};

// The skin of the application's choosers (its skin data of index 1), given by the shell.
struct CrochetsSaisie {
    std::function<TQxbsSkinData*()> DonneesSkin;
};
VOK_CROCHETS(CrochetsSaisie, DonneesSkin);
CrochetsSaisie& CrochetsDeLaSaisie();

// The choosers of the application, on its skin.
class TSaisie : public TSaisieStd {
public:
    TQxbsSkinData* DonneesSkin() const override;
    // A number of time steps among first..last, each row the duration of that many steps of the base; with a
    // text for none, a first row standing for first - 1; the cancel value when nothing is chosen.
    static int32_t ChoisirDuree(const QString& caption, int32_t premiere, bool ajuster, QWidget* decorateur,
                                const std::string& texteAucun, const QRect& ancrage, int32_t annulation,
                                int32_t initiale, int32_t derniere);
    // The same, each row that many times the duration `pas`.
    static int32_t ChoisirDureeDepuis(const QString& caption, TypeDuree pas, int32_t premiere, const QRect& ancrage,
                                      int32_t annulation, int32_t initiale, int32_t derniere);
    // The weeks of an alternation among "H", "Q", "Q1" and "Q2", the one of the week kind and flags (1 the Q1
    // weeks, 2 the Q2 weeks) shown first: H gives kind 2 and flags 3, Q kind 3 and flags 3, Q1 kind 3 and
    // flags 1, Q2 kind 3 and flags 2; a window closed without a choice changes nothing.
    static void ChoisirAlternance(const QString& caption, const QRect& ancrage, uint8_t& genreSemaine,
                                  uint8_t& drapeaux);
};
