// The Monday of a date's week, at midnight.
function PremierJourSemaine (ADate)
{
  var LDate = new Date (ADate.getFullYear (), ADate.getMonth (), ADate.getDate ());
  while (LDate.getDay () != 1)
    LDate.setDate (LDate.getDate () - 1);
  return LDate;
}

// The index of a date in an array of times, 0 when it is not there.
function RechercheIndiceDate (Atableau, ADate)
{
  for (var i = 0; i < Atableau.length; i++)
    if (Atableau[i] == ADate.getTime ())
      return i;
  return 0;
}

// The frame keeping the week chosen, none when the page is shown alone.
function CadreDeDate ()
{
  try {
    for (var LCadre = window; ; LCadre = LCadre.parent) {
      if (typeof (LCadre.dateselectionnee) != 'undefined')
        return LCadre;
      if (LCadre == LCadre.parent)
        return null;
    }
  } catch (e) {
    return null;
  }
}

// The week chosen, else the current one, selected in the period list and shown.
function SelectionPardefaut (AtableauDate)
{
  var LCadre = CadreDeDate ();
  var LDate = LCadre ? LCadre.dateselectionnee : madatelocale;
  var LIndice = RechercheIndiceDate (AtableauDate, LDate);
  if (LIndice > 0) {
    var LListe = document.forms['selector'].elements['listeUrl'];
    LListe.selectedIndex = LIndice;
    AfficherComplet (LListe.options[LIndice].value, AtableauDate, LIndice);
  }
}

// Shows a timetable in the grid frame: "page," a page, "picture1,picture2" two pictures of the
// grid page; the week shown is kept.
function AfficherComplet (images, atableau, aindex)
{
  var LVirgule = images.indexOf (',');
  var image1 = LVirgule < 0 ? images : images.substring (0, LVirgule);
  var image2 = LVirgule < 0 ? '' : images.substring (LVirgule + 1);
  var LCadre = CadreDeDate ();
  var LGrille = parent.grille;
  if (!LGrille)
    return;
  if (image1 == '_grille2.html') {
    LGrille.location = '_grille2.html';
    try {
      LGrille.document.images[0].style.display = 'None';
      LGrille.document.images[1].style.display = 'None';
    } catch (e) {
    }
    if (LCadre)
      LCadre.dateselectionnee = PremierJourSemaine (new Date ());
  } else if (image2 == '') {
    LGrille.location = image1;
    if (LCadre && atableau)
      LCadre.dateselectionnee = new Date (atableau[aindex]);
  } else {
    LGrille.document.images[0].src = image1;
    LGrille.document.images[1].src = image2;
    LGrille.document.images[0].style.display = 'block';
    LGrille.document.images[1].style.display = 'block';
    if (LCadre && atableau)
      LCadre.dateselectionnee = new Date (atableau[aindex]);
  }
  LGrille.focus ();
}
