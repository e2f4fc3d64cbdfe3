#pragma once

#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "settings/InfosBase.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QWidget;
class TQxbsSkinData;

// A workgroup of the main screen as the colours page shows it, with its own colour set.
struct TGroupeCouleurs {
    std::string Identifiant;
    std::string Libelle;
    bool Visible = true;
    bool Courant = false;
    TJeuxCouleurs Jeu;
};

// A choice the parameter windows' choosers ask of the shared selection window: its kind (0 the caller's own
// rows; 14 the weightings, which the window puts in its rows table), with or without a first row for none,
// its caption and cancel button, the caller's columns (each drawing the cell of a list row, from 1), the
// list's grid options, the row selected as it opens, the typed search (the list row of a text, -1 none) and
// the screen rectangle beside which it opens.
struct TColonneSelectionParametres {
    std::string Nom;
    int32_t Largeur = 0;
    std::function<void(QPainter& canvas, const QRect& rect, int32_t ligne)> Dessiner;
};
struct TDemandeSelectionParametres {
    uint8_t Type = 0;
    bool AvecLigneAucun = false;
    int32_t NombreLignes = 0; // kind 0
    std::string Titre, Annuler;
    std::vector<TColonneSelectionParametres> Colonnes;
    uint32_t OptionsGrille = 0;
    int32_t Preselection = 0;
    std::function<int32_t(const std::string& texte)> Recherche;
    QRect Rectangle;
};

// What the parameter windows ask of the units above them: the shell's skins, displays and workgroups, the
// resident windows, the lists. A step whose owner is absent is skipped.
struct CrochetsFenetresParametres {
    // ---- the shell
    // Skin 1 of the application (the workgroups' colour set), given to the windows it creates.
    std::function<TQxbsSkinData*()> SkinFiches;
    // The rights of the consultation mode in force.
    std::function<DroitsConsultation()> DroitsConsultationEnVigueur;
    // Before closing: the list display of the current genre applies its columns again (unless in the GEP
    // workgroup) and the displays are refreshed.
    std::function<void()> RafraichirAffichagesALaFermeture;
    // After the window closed, when no subject-weights window took the refresh: every display refreshed.
    std::function<void()> RafraichirTousAffichages;
    // The colour set given to the workgroups, then skin 1 given again to the resident forms.
    std::function<void(const TJeuxCouleurs& jeu)> AppliquerJeuCouleursGroupes;
    // The workgroups' colour choice kept, and the main screen's workgroup strip rebuilt.
    std::function<void()> ReconstruireBandeauGroupes;
    // The reset of the shell's base-dependent state for a new base, before the grid window opens.
    std::function<void()> ReinitialiserNouvelleBase;
    // ---- the workgroups' colours, for the colours page
    // The workgroups in their order; none outside the program's run.
    std::function<std::vector<TGroupeCouleurs>()> GroupesCouleurs;
    std::function<void(const std::string& groupe, const TJeuxCouleurs& jeu)> FixerJeuCouleursGroupe;
    // The workgroup's default set given back; answers the set it has now.
    std::function<TJeuxCouleurs(const std::string& groupe)> RetablirJeuCouleursGroupe;
    std::function<bool()> AffichageEnGris;
    std::function<void(bool enGris)> FixerAffichageEnGris;
    // The path of the application's skin file; false when it has none.
    std::function<bool(std::string& chemin)> FichierSkin;

    // ---- the preference pages
    // The application's colour adaptation for the colour-blind, and its change (kept in the program's
    // settings, the colours applied again).
    std::function<bool()> AdaptationCouleur;
    std::function<void(bool adapter)> FixerAdaptationCouleur;
    // After student management was switched: the links window, the columns that depend on it, the
    // selections' lists, the current display and the workgroups refreshed.
    std::function<void()> RafraichirApresGestionEleves;
    // Student management switched on, and the confirmation of its abandon (which may delete the students):
    // false when the user refused, nothing changed.
    std::function<bool()> ActiverGestionEleves;
    std::function<bool()> DesactiverGestionEleves;

    // ---- the resident windows
    std::function<bool()> FicheCoursVisible;
    std::function<void()> CacherFicheCours;
    std::function<void()> CacherFicheCoursActualisee;
    // When the course sheet follows the current display: its refresh flag set and the current course shown.
    std::function<void()> RafraichirFicheCours;
    // The course lists and timetable grids of the current workgroup, for the current course.
    std::function<void()> RafraichirCoursEtGrilles;
    // The selection dialog is visible.
    std::function<bool()> SelectionVisible;

    // ---- the calendar and the school week, above the settings
    // A typed time given its hour separator.
    std::function<std::string(std::string_view texte)> TexteHoraireAvecSeparateur;
    // The hour of a slot changed (the calendar's rule: explicitly, or the later slots regenerated from it).
    std::function<void(int32_t place, int32_t genre, bool decaler, double heure, bool explicite)> ModifierHeureCreneau;
    // The long name of the rank-th open day of the week.
    std::function<std::string(int32_t rang)> NomJourOuvreDeRang;

    // ---- the lists
    // The family lists' cached object forgotten (before the family kind changes).
    std::function<void()> OublierObjetFamille;
    // The family the current workgroup's lists show for the genre of a family kind.
    std::function<void(uint8_t genreFamille, uint32_t famille)> ChoisirFamilleDuGroupeCourant;
    // Every workgroup's slot that showed the family `ancienne` shows `nouvelle` (0 none).
    std::function<void(uint32_t ancienne, uint32_t nouvelle)> RemplacerFamilleChoisie;
    // The pending re-sort of the current list, then its display refreshed.
    std::function<void()> TrierListeCourante;

    // ---- the placement's windows and the absences
    // The study-hall display current: its ranges rebuilt and refreshed.
    std::function<void()> RafraichirPermanences;
    // The subject-weights window refreshed; false when it is not open.
    std::function<bool()> RafraichirPoidsMatieres;
    // The placement preferences form made inside `groupe` (which owns it), its preferences panel at the
    // group's top left in 9-point fonts, loaded from the base and disabled in consultation mode: the panel.
    std::function<QWidget*(QWidget* groupe)> IncorporerPreferencesPlacement;
    // The absences calendar tables, when the calendar changed.
    std::function<void()> RecalculerCalendrierAbsences;
    // The week selections of the timetable prints back to their start (a new base).
    std::function<void()> ReinitialiserSemainesImpressions;
    // The cancel flag of the base construction from GEP.
    std::function<void()> AnnulerConstructionGEP;

    // ---- the establishment identity page
    // The selection dialog on one column of texts (its title, the caption of its cancel button, the rows):
    // 1 when validated, with the row chosen (-1 none), else 2.
    std::function<int32_t(const std::string& titre, const std::string& annuler, const std::vector<std::string>& lignes,
                          int32_t& choisie)>
        ChoisirDansLaSelection;
    // ---- the choosers of weightings, alternations and disciplines
    // The shared selection window run on the request: its modal result (1 validated), with the list row
    // chosen (from 1; 0 none).
    std::function<int32_t(const TDemandeSelectionParametres& demande, int32_t& ligne)> ExecuterSelection;
    // The screen the selection window is placed on.
    std::function<QRect()> EcranSelection;
    // A display of the main window shown, by its workgroup and tab.
    std::function<void(const std::string& groupe, const std::string& onglet)> AfficherAffichage;
};
VOK_CROCHETS(CrochetsFenetresParametres, SkinFiches, TexteHoraireAvecSeparateur, ModifierHeureCreneau, NomJourOuvreDeRang, DroitsConsultationEnVigueur, RafraichirAffichagesALaFermeture,
             RafraichirTousAffichages, AppliquerJeuCouleursGroupes, ReconstruireBandeauGroupes,
             ReinitialiserNouvelleBase, AdaptationCouleur, FixerAdaptationCouleur, RafraichirApresGestionEleves,
             ActiverGestionEleves, DesactiverGestionEleves, GroupesCouleurs, FixerJeuCouleursGroupe, RetablirJeuCouleursGroupe,
             AffichageEnGris, FixerAffichageEnGris, FichierSkin, FicheCoursVisible, CacherFicheCours,
             CacherFicheCoursActualisee, RafraichirFicheCours, RafraichirCoursEtGrilles, SelectionVisible,
             OublierObjetFamille, ChoisirFamilleDuGroupeCourant, RemplacerFamilleChoisie, TrierListeCourante, RafraichirPermanences,
             RafraichirPoidsMatieres, IncorporerPreferencesPlacement, RecalculerCalendrierAbsences,
             ReinitialiserSemainesImpressions, AnnulerConstructionGEP, ChoisirDansLaSelection, AfficherAffichage,
             ExecuterSelection, EcranSelection);
CrochetsFenetresParametres& CrochetsDesFenetresParametres();
