#include "placement/solver/EtatFenetresSolveur.h"

#include "framework/translation/Dictionnaire.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/WinOptim.h"
#include "placement/model/WinPoidsMa.h"

std::string PrefixeDeCle(std::string_view cle)
{
    return TraduireCle(cle) + " ";
}

void InitialiserEtatSolveur()
{
    // Written in the context read at start-up (the empty one), which gives them to the session.
    TContextePlacement& contexte = ContextePlacement();
    TEtatFenetresSolveur& fenetres = contexte.Fenetres;
    // The weights display, then its model.
    contexte.PoidsMatieres.Classes.clear();
    contexte.PoidsMatieres.Matieres.clear();
    fenetres.PoidsMatieres = {};
    LibererTableDureesClasseMatiere();
    fenetres.Optimisation = {};
    // The violation classes by diagnostic kind come with the violation kinds.
    InitialiserResolution();
    // The multi-calculation's criteria and results are put back by its own registration (results/WinBoucl).
    fenetres.Resultats = {PrefixeDeCle("FicrescaFichierOrigineVok"), false};
    fenetres.AffClasseLibre = {};
}
