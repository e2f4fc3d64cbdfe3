/*
 * Binds six page class names to factories that make the page with the owner they are given. Each
 * name must equal, letter for letter, the one TGroupesParametres gives its tab; otherwise
 * CreerPageParametre finds no factory, returns null and the tab shows no page.
 */
#include "settings/ui/PagesPreferences.h"

#include "settings/ui/FicParamPrefGenerales.h"
#include "settings/ui/FicParametrePreferencesPlacement.h"
#include "settings/ui/FicParametrePreferencesRessources.h"
#include "settings/ui/FicParametreRencontre.h"
#include "settings/ui/FicParametreSauvegarde.h"
#include "settings/ui/FrameParametrePreferencesHTML.h"
#include "settings/ui/GroupesParametres.h"

void InscrirePagesPreferences()
{
    InscrireFicParamPrefGenerales();
    InscrireClassePageParametre("TFicheParamPrefGenerales",
                                [](QWidget* p) -> QWidget* { return new TFicheParamPrefGenerales(p); });
    InscrireClassePageParametre("TFicheParametreSauvegarde",
                                [](QWidget* p) -> QWidget* { return new TFicheParametreSauvegarde(p); });
    InscrireClassePageParametre("TFrameParametrePreferencesHTML",
                                [](QWidget* p) -> QWidget* { return new TFrameParametrePreferencesHTML(p); });
    InscrireClassePageParametre("TFicheParametrePreferencesRessources",
                                [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesRessources(p); });
    // One registration serves two tabs, PLACCOURSMAN and PLACCOURSAUTO, which both name this
    // class. The colours page of the same preferences group is not entered here: it has a
    // registration function of its own.
    InscrireClassePageParametre("TFicheParametrePreferencesPlacement",
                                [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesPlacement(p); });
    InscrireClassePageParametre("TFicheParametreRencontre",
                                [](QWidget* p) -> QWidget* { return new TFicheParametreRencontre(p); });
}
