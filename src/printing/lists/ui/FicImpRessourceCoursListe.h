#pragma once

// The print of the course list (LISTE > COURS): a course takes one line per teacher, class line or room of
// the printed columns and is never split over two pages; with the periods column a legend of the calendars'
// periods ends the list and keeps its lines free at the foot of the pages it would meet; portrait.

#include "printing/lists/ui/LignesImpressionListe.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <string>
#include <vector>

// The periods a printed course keeps (a calendar holds far fewer).
constexpr size_t MaxPeriodesImpCours = 32;
// The periods of a legend line.
constexpr uint32_t PeriodesParLigneLegende = 7;

#pragma pack(push, 1)
struct TLigneImpCours {
    uint32_t Rang;
    int32_t Sorte; // 0 a course's first line, -1 a blank line, 1 to L the legend's lines
    uint32_t LignesSupplementaires;
    uint8_t Fils;
    TColor Couleur;
    TChaineImp<10> Duree;
    TChaineImp<30> JourHeure, HeureDansJour;
    uint8_t NombrePeriodes;
    TColor CouleursPeriodes[MaxPeriodesImpCours];
    char CodesPeriodes[MaxPeriodesImpCours][2];
    uint8_t MarquesPeriodes[MaxPeriodesImpCours];
    // The course's calendar; a legend line's.
    uint32_t Calendrier;
    TChaineImp<50> LibelleCalendrier;
    uint8_t Variable;
    TChaineImp<10> Frequence;
    uint8_t FrequencePetite;
    TChaineImp<10> NbPlacesPossibles, Repartition;
    TChaineImp<250> Professeurs, Matiere, Classes;
    TChaineImp<10> Effectif;
    TChaineImp<100> GroupeAGenerer, Salles, Sites;
    uint8_t Interclasse;
    TChaineImp<250> Discipline;
    TChaineImp<10> Alternance, Modalite;
    uint8_t CoEnseignement;
    TChaineImp<10> Ponderation;
    TChaineImp<100> Libelle;
    TChaineImp<50> DerniereModif;
    uint8_t StatutSolvane;
    uint16_t BloqueursSolvane;
    uint8_t StatutSTS;
    uint8_t Impression;
    TChaineImp<50> SeancesProfs;
    // A legend line: the first of its calendar's periods it shows (from 0) and how many.
    uint8_t PremierePeriodeLegende, NombrePeriodesLegende;
};
#pragma pack(pop)

// A line of the layout: its kind (as TLigneImpCours::Sorte), for a first line the course's index in the
// list given and its extra lines.
struct TLigneDisposee {
    int32_t Sorte = -1;
    int32_t Cours = -1;
    uint32_t Supplementaires = 0;
    bool operator==(const TLigneDisposee&) const = default;
};
// The courses' lines on pages of P lines (P > 0), each course of `hauteurs[i]` lines; with the legend
// (L lines, periods printed), a legend block (a blank line and the L lines) takes the foot of a page before
// a course that would reach it, and ends the list. A course that cannot end before the page's last line
// starts a new page; one of P lines or more starts at the top of a page and runs on.
std::vector<TLigneDisposee> DisposerLignesCours(const std::vector<uint32_t>& hauteurs, uint32_t P, uint32_t L,
                                                bool periodes);

// The k-th item (from 1) of a ", "-separated text as a list cell prints it: the comma kept after all but the
// last, the blank dropped; empty past the last.
std::string ElementListeImp(const std::string& texte, uint32_t k);
uint32_t NombreElementsListeImp(const std::string& texte);

class TFicheImpRessourceCoursListe : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpRessourceCoursListe(QWidget* owner = nullptr);
    ~TFicheImpRessourceCoursListe() override;

    // The lines for a page of P lines; 0 after the refusal when P is 0.
    uint32_t ConstruireLignes(uint32_t P);
    const TTableLignesImpression<TLigneImpCours>& Lignes() const { return FLignes; }
    uint32_t LignesLegende() const { return FLegende; }
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

    // The text of a data column on the k-th line (from 1) of a course, as printed; false for a column drawn
    // otherwise or not printed.
    bool TexteLigne(const TLigneImpCours& ligne, const std::string& nomColonne, uint32_t k, std::string& texte) const;
    // A column printed in the current workgroup (shown and choosable).
    bool ColonneImprimee(const std::string& nomColonne) const;
    // The legend's line count for the displayed weeks.
    static uint32_t CalculerLegende();
    // What the marks print: the picture (nil for none) or, in black and white, the text.
    static const char* ImageExportSolvane(uint8_t statut, uint16_t bloqueurs);
    static const char* ImageExportSTS(uint8_t statut);
    struct TMarqueVariable {
        std::string Texte;
        TColor Fond = clWhite; // clNone: no fill
        TColor CouleurTexte = clWhite;
    };
    static TMarqueVariable MarqueVariable(bool variable, bool noirEtBlanc);

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ReglerColonnes() override;
    uint32_t PreparerLignes() override;
    void LireLigne(uint32_t numero) override { FCourante = FLignes.Ligne(numero); }
    uint8_t GroupeTravailTitres() const override { return 3; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    std::vector<uint32_t> CoursAImprimer() const;
    void RemplirLigne(TLigneImpCours& l);
    uint32_t HauteurCours(const TLigneImpCours& l) const;
    // The cell of the current course's first line over its lines, clipped to the page; false elsewhere.
    bool RectCours(const TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QRect& rect) const;
    void DessinerLegende(TQRVCLBande& bande, QPainter& canevas, QRect rect);

    TTableLignesImpression<TLigneImpCours> FLignes;
    const TLigneImpCours* FCourante = nullptr;
    uint32_t FLegende = 0;
    std::string FPremiereColonne;
};
