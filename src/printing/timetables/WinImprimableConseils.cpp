/*
 * Prints the foot of a council planning: a note on closing dates at the left and the grid footer
 * at the right, sharing a line when both fit. The number of lines is first counted, then the same
 * lines are drawn, and both steps go through the same two helpers so that the drawing fills just
 * what was counted. The helpers measure with the canvas's current font, so the comment font must
 * be set before either is called. The report class only supplies this printable to the base
 * report.
 */
#include "printing/timetables/WinImprimableConseils.h"

#include "printing/DessinImp.h"
#include "printing/grids/ImpressionOptionsGrilleVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include <QtGui/QPainter>

#include <algorithm>

void TImprimableEmploiConseils::ImprimerTitre(TBlocImpression& bloc) { ImprimerTitreSansSousTitre(bloc); }

QStringList TImprimableEmploiConseils::LignesNote(TBlocImpression& bloc) const
{
    QStringList lignes;
    if (OptionsEmploi().RenduCoursVOK().DateClotureNotation.Actif == 0)
        return lignes;
    // The width is taken from the block's current line and kept at 1 or more, so an empty block
    // still gives a valid width to cut at.
    TRectImp r;
    bloc.RectLignes(0, 1, r);
    TDessinImp::DecouperEnLignes(*bloc.Canevas, QString::fromUtf8(NoteDateCloture), &lignes, QStringLiteral(" "),
                                 std::max(1, r.Largeur()));
    return lignes;
}

bool TImprimableEmploiConseils::PiedSurLigneSuivante(TBlocImpression& bloc, const QStringList& note) const
{
    const std::string& pied = OptionsEmploi().PiedGrilles;
    if (pied.empty() || note.isEmpty())
        return false;
    TRectImp r;
    bloc.RectLignes(0, 1, r);
    const QString suite = note.back() + QLatin1Char(' ') + QString::fromStdString(pied);
    return bloc.Canevas->fontMetrics().horizontalAdvance(suite) > r.Largeur();
}

int32_t TImprimableEmploiConseils::NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille&, int32_t& colonnes)
{
    colonnes = 1;
    QPainter& canevas = *bloc.Canevas;
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    PoliceCommentaire(canevas);
    const QStringList note = LignesNote(bloc);
    int32_t n = 0;
    // A note of 2 lines takes 2 when the footer fits after the second, else 3. Without the note a
    // footer takes one line.
    if (OptionsEmploi().RenduCoursVOK().DateClotureNotation.Actif != 0)
        n = static_cast<int32_t>(note.size()) + (PiedSurLigneSuivante(bloc, note) ? 1 : 0);
    else
        n = OptionsEmploi().PiedGrilles.empty() ? 0 : 1;
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
    return n;
}

void TImprimableEmploiConseils::ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille&)
{
    QPainter& canevas = *bloc.Canevas;
    // The gap above the text is made by advancing one line whose height is the comment margin; the
    // real line height is set only afterwards.
    bloc.HauteurLigne = std::max(Options().MargeCommentaire.EnPixels(1), 1);
    bloc.AvancerLignes(1, false);
    bloc.HauteurLigne = Options().HauteurLigneCommentaire(0);
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    PoliceCommentaire(canevas);
    // The note and the footer are cut at the width the reserved lines were counted at.
    const QStringList note = LignesNote(bloc);
    TRectImp r;
    for (int32_t k = 0; k < note.size(); ++k) {
        // Advances between lines but not after the last one, so the footer can still be written at
        // the right of the note's last line.
        if (k > 0)
            bloc.AvancerLignes(1, false);
        bloc.RectLignes(0, 1, r);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, note[k]);
    }
    if (PiedSurLigneSuivante(bloc, note))
        bloc.AvancerLignes(1, false);
    const std::string& pied = OptionsEmploi().PiedGrilles;
    if (!pied.empty()) {
        bloc.RectLignes(0, 1, r);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahDroite, QString::fromStdString(pied));
    }
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

TRapportEmploiConseils::TRapportEmploiConseils(std::unique_ptr<TRessourcesGrilles> source,
                                               const TypeDomaineHebdomadaire& semaines)
{
    Initialiser(std::move(source), 0, semaines);
}

std::unique_ptr<TImprimableEmploi> TRapportEmploiConseils::CreerImprimable(std::unique_ptr<TRessourcesGrilles> source)
{
    return std::make_unique<TImprimableEmploiConseils>(*this, std::move(source));
}
