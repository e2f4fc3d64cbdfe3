#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TAffichage;
class TAffichageVOK;
class TCompositionAffichage;
class TFormAffichageVOK;
class TQxSkinListe;

// The sizing the composition computes from the working area and hands to lists and display forms.
struct TypeTailleAffichage {
    uint8_t EtapeLargeur = 1;
    uint8_t EtapeHauteur = 1;
    uint8_t IndiceLargeur = 0;
    int32_t HauteurLigne = 16;
    int32_t TaillePolice = 8;
};

struct TRectangleAffichage {
    int32_t Gauche = 0;
    int32_t Haut = 0;
    int32_t Droite = 0;
    int32_t Bas = 0;
};

// How the composition and the rest of the program drive a list window, whatever its class.
class IAffichageListe {
public:
    virtual ~IAffichageListe() = default;
    virtual void Integrer(QWidget* hote, uint16_t drapeaux) = 0;
    virtual TQxSkinListe* Liste() = 0;
    virtual void Remplir() = 0;
    virtual void AppliquerColonnes() = 0;
    virtual void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) = 0;
    virtual void LireSelection(TListeCardinaux& selection) = 0;
    virtual void EcrireSelection(const TListeCardinaux& selection) = 0;
    virtual bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                  uint32_t& derniereRessource, uint8_t& dernierGenre) = 0;
    virtual void Actualiser(bool etapePropre) = 0;
    virtual void Invalider(bool maintenant, bool argument) = 0;
    virtual void Vider() = 0;
    virtual void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) = 0;
    virtual int32_t ElementsAffiches(std::vector<uint32_t>& elements) = 0;
    virtual int32_t TousLesElements(std::vector<uint32_t>& elements) = 0;
    virtual int32_t ElementsSelectionnes(std::vector<uint32_t>& elements) = 0;
    virtual void MettreAJourBoutonComposantes() = 0;
    virtual void CreerMenuContextuel(uint32_t groupes) = 0;
    virtual void BloquerActualisation(bool bloquer) = 0;
    virtual bool ActualisationBloquee() = 0;
};

// A list window that wants to know the composition hosting it.
class ICompositionListe {
public:
    virtual ~ICompositionListe() = default;
    virtual TCompositionAffichage* Composition() const = 0;
    virtual void FixerComposition(TCompositionAffichage* composition) = 0;
};

// Stands in every genre without a list window: does nothing, answers zero, false or null.
class TAffichageListeParDefaut : public IAffichageListe {
public:
    void Integrer(QWidget*, uint16_t) override {}
    TQxSkinListe* Liste() override { return nullptr; }
    void Remplir() override {}
    void AppliquerColonnes() override {}
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}
    void LireSelection(TListeCardinaux&) override {}
    void EcrireSelection(const TListeCardinaux&) override {}
    bool LocaliserElement(uint32_t, uint32_t& premiereRessource, uint8_t& premierGenre, uint32_t& derniereRessource,
                          uint8_t& dernierGenre) override;
    void Actualiser(bool) override {}
    void Invalider(bool, bool) override {}
    void Vider() override {}
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;
    int32_t ElementsSelectionnes(std::vector<uint32_t>& elements) override;
    void MettreAJourBoutonComposantes() override {}
    void CreerMenuContextuel(uint32_t) override {}
    void BloquerActualisation(bool) override {}
    bool ActualisationBloquee() override { return false; }

    static const std::shared_ptr<IAffichageListe>& Instance();
};

// Display genres: 0 none, 1 subjects, 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms, 7 courses, 8 MEF,
// 9 services, 10 council sessions and councils, 11 meeting sessions, 12 meetings, 14 subject departments,
// 15 forecast classes, 16 council participants, 17 guardians; 13 is unused.
constexpr int32_t NombreGenresAffichage = 18;

// Maps one selected element to an element number (with three further values); false when it cannot.
using TConvertisseurElement =
    std::function<bool(uint32_t element, uint32_t& converti, uint32_t& a, uint32_t& b, uint32_t& c)>;
using TConvertisseurGenreListe =
    std::function<void(uint32_t element, uint8_t genre, std::vector<uint32_t>& elements)>;
// Whether two elements stand for the same one of the genre, and the element that does (0 when not).
using TCorrespondanceElement = std::function<bool(uint32_t element, uint32_t autre, uint32_t& resultat)>;

struct TypeInfosListe {
    TListeCardinaux Selection{};
    TListeCardinaux ASelectionner{};
    // Never null: the do-nothing display until a list window registers itself.
    std::shared_ptr<IAffichageListe> Affichage;
    std::shared_ptr<IAffichageListe> SecondAffichage;
    TConvertisseurElement ConvertisseurElement;
    TConvertisseurGenreListe ConvertisseurGenre;
    TCorrespondanceElement CorrespondanceElement;
};

// The table of the 18 genres; the first call fills both display slots with the do-nothing display.
std::array<TypeInfosListe, NombreGenresAffichage>& SelectionsParGenre();
// Empties both lists of every genre and puts the do-nothing display back (the program's end, tests).
void LibererSelectionsParGenre();
TypeInfosListe& InfosGenre(uint8_t genre);

// The genre of the current display of the main window; 0 without one.
uint8_t GenreCourant();
// True at start: lists keep their selection across a refresh.
extern bool ModeActualisation;

void ViderSelectionGenre(uint8_t genre);
void ViderToutesLesSelections();
bool ToutEstSelectionne();
bool LocaliserPremierSelectionne(uint8_t genre);
bool ElementsSelectionnesConvertis(uint8_t genre, TListeCardinaux& liste);
// Nothing while a base other than the main one is current.
void ActualiserAffichages(bool liste, bool mode, bool argumentListe, int32_t argumentAffichage);
void RafraichirAffichageCourant();
uint8_t GenreAffichageDeRessource(uint8_t genreRessource);

// The shell's current resource: its number and resource genre (0 teacher, 1 group, 2 class, 3 part, 4 room).
struct TRessourceCourante {
    uint32_t Numero = 0;
    uint8_t Genre = 255;
};
TRessourceCourante& RessourceCourante();

// What the display tables and forms reach of the workgroups, built after them.
struct CrochetsAffichages {
    // The current display's genre; 0 without one.
    std::function<uint8_t()> GenreAffichageCourant;
    // The current display refreshes with this argument, or is placed again in the main window.
    std::function<void(int32_t argument)> ActualiserAffichageCourant;
    std::function<void()> ReplacerAffichageCourant;
    // The workspace object of a display (its label, its path).
    std::function<TAffichage*(TAffichageVOK& affichage)> ObjetAffichage;
    // The page a display with pages remembers; null for a display without pages.
    std::function<int32_t*(TAffichageVOK& affichage)> PageActive;
    // The genre of the last timetable tab that gave its genre (255 before the first).
    std::function<uint8_t()> GenreOngletCourant;
    // The menus and the workgroups' tree follow what a display just showed.
    std::function<void()> RafraichirEtatGroupesDeTravail;
    // The main window shows the display named so of the tab of a resource genre (0 teachers, 1 groups,
    // 2 classes, 4 rooms) in the current workgroup, or in "VOK" when that one has no such tab; false when it
    // was not shown.
    std::function<bool(uint8_t genre, const std::string& affichage)> AfficherAffichageDuGenre;
    // The current display is that display of that workgroup's tab.
    std::function<bool(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
        EstAffichageCourant;
    // The main window's control that takes the focus back on Escape: the current display's control; null
    // without a display.
    std::function<QWidget*()> ControleFocusEchap;
    // The current display's form; null without one.
    std::function<TFormAffichageVOK*()> FicheAffichageCourante;
};
VOK_CROCHETS(CrochetsAffichages, GenreAffichageCourant, ActualiserAffichageCourant, ReplacerAffichageCourant,
             ObjetAffichage, PageActive, GenreOngletCourant, RafraichirEtatGroupesDeTravail,
             AfficherAffichageDuGenre, EstAffichageCourant, ControleFocusEchap, FicheAffichageCourante);
CrochetsAffichages& CrochetsDesAffichages();
