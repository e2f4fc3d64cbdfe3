/*
 * Builds the captions of the timetable print window from the names of its controls. A static table
 * links a control to a translation key, and a short second table replaces some keys when
 * publishing to HTML. LegendeFicheEmploi picks the key, translates it, then dresses the text by
 * the kind of control, which it reads from the name's prefix. The footer label and the limit of
 * footnote lines are composed apart because they contain a number.
 */
#include "printing/timetables/LegendesFicheEmploi.h"

#include "framework/base/Dictionnaire.h"
#include "printing/timetables/OptionsFicheEmploi.h"

#include <algorithm>
#include <string>

namespace {

// A key may serve several controls: FicImpressionEmploiIndisponibilites captions both a group box
// and a check box, and the decoration added later tells them apart. Names are matched exactly,
// case included, so a row must spell its control as the caller does.
const std::vector<TLegendeFiche> Legendes = {
    {"GroupBoxChoixDonnees", "FicImpressionEmploiRessourcesAImprimer"},
    {"RadioButtonSelection", "FicImpressionEmploiSelection"},
    {"RadioButtonExtraction", "FicImpressionEmploiExtraction"},
    {"RadioButtonTout", "FicImpressionEmploiTout"},
    {"CheckBoxImpressionVOKModifie", "FicImpressionEmploiImpressionVOKModifie"},
    {"GroupBoxImprimante", "FicImpressionEmploiImprimante"},
    {"LabelNombreCopie", "FicImpressionEmploiNbDeCopies"},
    {"LabelNom", "FicImpressionEmploiNom"},
    {"LabelFormat", "FicImpressionEmploiFormat"},
    {"CheckBoxCopiesTriees", "FicImpressionEmploiCopiesTriees"},
    {"ButtonFermer", "FicImpressionEmploiFermer"},
    {"ButtonApercu", "FicImpressionEmploiApercuAvantImpression"},
    {"ButtonImprimer", "FicImpressionEmploiImprimer"},
    {"ButtonMailer", "FicImpressionEmploiImprimerMailer"},
    {"LabelPeriodeImpression", "FicImpressionEmploiPeriodes"},
    {"GroupBoxDefinitionPeriode", "FicImpressionEmploiDefinitionPeriode"},
    {"TabSheetPage", "FicImpressionEmploiPage"},
    {"GroupBoxMarges", "FicImpressionEmploiMargesCm"},
    {"LabelMargeDroite", "FicImpressionEmploiDroite"},
    {"LabelMargeBas", "FicImpressionEmploiBas"},
    {"LabelMargeGauche", "FicImpressionEmploiGauche"},
    {"LabelMargeHaut", "FicImpressionEmploiHaut"},
    {"GroupBoxEntete", "FicImpressionEmploiCompositionEntete"},
    {"CheckBoxEnteteDate", "FicImpressionEmploiDateEtHeure"},
    {"CheckBoxEntetePage", "FicImpressionEmploiNumeroPage"},
    {"CheckBoxEnteteBase", "FicImpressionEmploiNomBase"},
    {"CheckBoxEnteteEtab", "FicImpressionEmploiNomEtab"},
    {"LabelPiedDePage", "FicImpressionEmploiPiedDePage"},
    {"TabSheetContenu", "FicImpressionEmploiContenu"},
    {"GroupBoxTitre", "FicImpressionEmploiTitre"},
    {"CheckBoxTitreCivilite", "WinConstCivilite"},
    {"CheckBoxTitrePrenom", "WinConstPrenom"},
    {"CheckBoxTitreCapacite", "FicImpressionEmploiCapacite"},
    {"CheckBoxTitreDiscipline", "WinConstDiscipline"},
    {"CheckBoxTitrePeriode", "FicImpressionEmploiPeriode"},
    {"CheckBoxTitreDate", "FicImpressionEmploiDates"},
    {"LabelCommentaireAccoleAuTitre", "FicImpressionEmploiCommentaireAccoleAuTitre"},
    {"GroupBoxIndisponibilites", "FicImpressionEmploiIndisponibilites"},
    {"CheckBoxIndispo", "FicImpressionEmploiIndisponibilites"},
    {"CheckBoxIndispoSouple", "FicImpressionEmploiIndisponibilitesOptionnelles"},
    {"CheckBoxVoeux", "FicImpressionEmploiVoeux"},
    {"CheckBoxDemiJourneesNonTravaillees", "FicImpressionEmploiDJNonTravaillees"},
    {"GroupBoxInfosCours", "FicImpressionEmploiInfosDansCours"},
    {"GroupBoxCoursAImprimer", "FicImpressionEmploiCoursAImprimer"},
    {"CheckBoxAvecCoursAnnules", "FicImpressionEmploiCoursAnnules"},
    {"LabelPourUnGroupe", "FicImpressionEmploiPourGroupe"},
    {"CheckBoxPourGroupeCoursComposante", "FicImpressionEmploiCoursComposantes"},
    {"LabelPourUneClasse", "FicImpressionEmploiPourClasse"},
    {"CheckBoxPourClasseCoursClasse", "FicImpressionEmploiCoursClasse"},
    {"CheckBoxPourPartieCoursClasse", "FicImpressionEmploiCoursClasse"},
    {"CheckBoxPourClasseCoursPartie", "FicImpressionEmploiCoursPartie"},
    {"LabelPourUnePartie", "FicImpressionEmploiPourPartie"},
    {"CheckBoxPourPartieCoursPartie", "FicImpressionEmploiCoursPartieLiee"},
    {"GroupBoxInfosComplementaires", "FicImpressionEmploiInfosComplementaires"},
    {"GroupBoxPriorite", "WinImprimableEmploiPriorite"},
    {"TabSheetDisposition", "FicImpressionEmploiDisposition"},
    {"GroupBoxOrientation", "FicImpressionEmploiOrientation"},
    {"RadioButtonPortrait", "FicImpressionEmploiPortrait"},
    {"RadioButtonPaysage", "FicImpressionEmploiPaysage"},
    {"GroupBoxAxes", "FicImpressionEmploiAxes"},
    {"RadioButtonJoursColonneHeuresLigne", "FicImpressionEmploiJoursColHeuresLigne"},
    {"RadioButtonJoursLigneHeureColonne", "FIcImpressionEmploiJoursLigneHeuresCol"},
    {"GroupBoxDispoBlocs", "FicImpressionEmploiAgencementVOK"},
    {"LabelNombreParPage", "FicImpressionEmploiNbreGrillesParPage"},
    {"CheckBoxRepeterMemeGrille", "FicImpressionEmploiRepeterMemeGrille"},
    {"CheckBoxMaximiserGrille", "FicImpressionEmploiMaximiserTailleGrilles"},
    {"CheckBoxSautPageChaqueRessource", "FicImpressionEmploiSautPageChaqueRessource"},
    {"CheckBoxGrillesSansCours", "FicImpressionEmploiIgnorerGrillesSansCours"},
    {"LabelPeriodes", "FicImpressionEmploiPeriodes"},
    {"RadioButtonGrilleAnnee", "FicImpressionEmploiGrilleAnnee"},
    {"RadioButtonCoursAnnuel", "FicImpressionEmploiCoursAnnuel"},
    {"RadioButtonTousLesCours", "FicImpressionEmploiTousLesCours"},
    {"RadioButtonGrillePeriode", "FicImpressionEmploiUneGrilleParPeriode"},
    {"GroupBoxPlageAImprimer", "FicImpressionEmploiPlagesAImprimer"},
    {"LabelPiedGrille", "FicImpressionEmploiPiedGrille"},
    {"LabelPlageDu", "WinConstDu"},
    {"LabelPlageAu", "WinConstAu"},
    {"LabelPlageDe", "WinImpressionDe"},
    {"LabelPLageA", "WinConstA"},
    {"CheckBoxPlagesUtiles", "FicImpressionEmploiPlagesSansCours"},
    {"TabSheetPresentation", "FicImpressionEmploiPresentation"},
    {"GroupBoxCouleurs", "FicImpressionEmploiCouleurDesCours"},
    {"RadioButtonCouleurAucune", "FicImpressionEmploiAucune"},
    {"RadioButtonFondCouleur", "FicImpressionEmploiCouleurFond"},
    {"RadioButtonFondCouleurMatiere", "WinConstMatiere"},
    {"RadioButtonTexteCouleurMatiere", "WinConstMatiere"},
    {"RadioButtonFondCouleurSite", "FicImpressionEmploiSite"},
    {"RadioButtonTexteCouleurSite", "FicImpressionEmploiSite"},
    {"RadioButtonFondCouleurUni", "FicImpressionEmploiAutre"},
    {"RadioButtonTexteCouleur", "FicImpressionEmploiCouleurTexte"},
    {"GroupBoxHoraires", "FicImpressionEmploiHoraires"},
    {"ButtonModifierHoraire", "FicImpressionEmploiHorairesModifier"},
    {"RadioButtonHorairesGrille", "FicImpressionEmploiHorairesSurLaGrille"},
    {"RadioButtonHorairesCours", "FicImpressionEmploiHorairesDansLesCours"},
    {"RadioButtonHorairesSequence", "FicImpressionEmploiHorairesSequence"},
    {"GroupBoxPolice", "FicImpressionEmploiPolice"},
    {"GroupBoxLignesGrille", "FicImpressionEmploiLignesAImprimer"},
    {"CheckBoxLignesGrille", "FicImpressionEmploiQuadrillage"},
    {"CheckBoxLignesDemiPension", "FicImpressionEmploiTraitsMiJournee"},
    {"CheckBoxCadreJours", "FicImpressionEmploiEncadrerJours"},
    {"CheckBoxCadreHoraires", "FicImpressionEmploiEncadrerHoraires"},
    {"GroupBoxRenvois", "FicImpressionEmploiRenvois"},
    {"RadioButtonRenvoisAucun", "FicImpressionEmploiRenvoisAucun"},
    {"RadioButtonRenvoisGrille", "FicImpressionEmploiRenvoisSousGrille"},
    {"RadioButtonRenvoisPage", "FicImpressionEmploiRenvoisApresPage"},
    {"RadioButtonRenvoisCumules", "FicImpressionEmploiRenvoisALaFin"},
    {"CheckBoxRenvoisParBloc", "FicImpressionEmploiRenvoisBloc"},
};

// Publishing a timetable names some controls its own way.
const std::vector<TLegendeFiche> LegendesHtml = {
    {"GroupBoxChoixDonnees", "FicImpressionEmploHTMLiRessourcesAImprimer"},
    {"ButtonApercu", "FicImpressionEmploHTMLApercuAvantImpression"},
    {"ButtonImprimer", "FicImpressionEmploiHTMLGenerer"},
    {"CheckBoxImpressionVOKModifie", "FicImpressionEmploiPublicationVOKModifie"},
    {"GroupBoxCoursAImprimer", "FicImpressionEmploiHTMLCoursAImprimer"},
};

// Scans from the top and stops at the first row whose name equals the control's, so a duplicate
// further down would have no effect. Gives nullptr when no row fits, which lets the caller fall
// back on the other table.
const char* CleDeLegende(const std::vector<TLegendeFiche>& liste, std::string_view controle)
{
    const auto it = std::find_if(liste.begin(), liste.end(),
                                 [&](const TLegendeFiche& l) { return controle == l.Controle; });
    return it == liste.end() ? nullptr : it->Cle;
}

// substr shortens the count when the text is shorter than the prefix, so a short or empty name
// compares unequal instead of failing.
bool DebuteLegende(std::string_view texte, std::string_view debut) { return texte.substr(0, debut.size()) == debut; }

} // namespace

// Gives the table itself, not a copy; the replacement keys for HTML are not in it.
const std::vector<TLegendeFiche>& LegendesFicheEmploi() { return Legendes; }

// The footer label is answered first, then a key is looked for, then the translated text is
// framed. The framing tests exclude one another, so their order does not matter. With a
// translation T, GroupBoxTitre gives " T ", LabelNom gives "T :" and ButtonFermer gives T.
std::string LegendeFicheEmploi(std::string_view controle, bool html)
{
    // Handled before the tables because this caption carries the maximum of lines, here 12, and
    // already ends with " :". HTML mode therefore gives the same text.
    if (controle == "LabelPiedDePage")
        return LegendePiedDePageEmploi(12);
    // In HTML mode the short table has priority and the main one fills the gaps: ButtonImprimer
    // takes the publishing key, while ButtonFermer, missing from the short table, keeps its
    // ordinary one.
    const char* cle = html ? CleDeLegende(LegendesHtml, controle) : nullptr;
    if (cle == nullptr)
        cle = CleDeLegende(Legendes, controle);
    // An unknown control stops here, before the translation, which would otherwise receive a null
    // key.
    if (cle == nullptr)
        return {};
    const std::string texte = TraduireCleDansPageDeCode(cle, 0);
    if (DebuteLegende(controle, "GroupBox"))
        return " " + texte + " ";
    if (DebuteLegende(controle, "Label"))
        return texte + " :";
    // Compared in full, not by prefix: CheckBoxIndispoSouple also begins with this name and needs
    // its own mark, (++).
    if (controle == "CheckBoxIndispo")
        return texte + " (--)";
    if (controle == "CheckBoxVoeux")
        return texte + " (**)";
    if (controle == "CheckBoxIndispoSouple")
        return texte + " (++)";
    if (controle == "CheckBoxDemiJourneesNonTravaillees")
        return texte + " (//)";
    // Buttons, tabs, radio buttons and the remaining check boxes take the translation unchanged.
    return texte;
}

// Composes the label from translated pieces and the number. With 12 it reads: the footer text,
// "(", the word for maximum, 12, the word for lines, then ") :". The label ending is included, so
// a caller must not add it again.
std::string LegendePiedDePageEmploi(int32_t lignesMax)
{
    return TraduireCleDansPageDeCode("FicImpressionEmploiPiedDePage", 0) + " (" +
           TraduireCleDansPageDeCode("FicImpressionEmploiMax", 0) + " " + std::to_string(lignesMax) + " " +
           TraduireCleDansPageDeCode(lignesMax == 0 ? "FicImpressionEmploiLigne" : "FicImpressionEmploiLignes", 0) +
           ") :";
}

// Takes its number from LignesRenvoisSousGrille, so the caption follows the limit defined there: 3
// lines for one grid a page, 2 from two grids on. The number is never below 2, so the plural key
// fits without a test.
std::string LegendeLignesSousGrille(int32_t grillesParPage)
{
    return "(" + TraduireCleDansPageDeCode("FicImpressionEmploiMax", 0) + " " +
           std::to_string(LignesRenvoisSousGrille(grillesParPage)) + " " +
           TraduireCleDansPageDeCode("FicImpressionEmploiLignes", 0) + ")";
}
