#include "placement/solver/EtatFenetresSolveur.h"

#include "framework/base/Dictionnaire.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/WinOptim.h"
#include "placement/model/WinPoidsMa.h"

std::string PrefixeDeCle(std::string_view cle)
{
    return TraduireCle(cle) + " ";
}

// Written in the context of the start-up, which gives them to the session.
void InitialiserEtatSolveur(TContextePlacement& contexte)
{
    TEtatFenetresSolveur& fenetres = contexte.Fenetres;
    // The weights display, then its model.
    contexte.PoidsMatieres.Classes.clear();
    contexte.PoidsMatieres.Matieres.clear();
    fenetres.PoidsMatieres = {};
    LibererTableDureesClasseMatiere();
    fenetres.Optimisation = {};
    // The violation classes by diagnostic kind come with the violation kinds.
    InitialiserResolution(contexte);
    // The multi-calculation's criteria and results are put back by its own registration (results/WinBoucl).
    fenetres.Resultats = {PrefixeDeCle("FicrescaFichierOrigineVok"), false};
    fenetres.AffClasseLibre = {};
}
