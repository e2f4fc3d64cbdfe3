<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of a file given by the ministry to the timetable: its sections, each a link into the data page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:param name="cheminDocumentImportAssocie" select="''"/>
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>Fichier <xsl:value-of select="name(*)"/></title>
        <style>body { font-family: Arial, sans-serif; font-size: 10pt; } li { margin: 2px 0; }</style>
      </head>
      <body>
        <h1>Fichier <xsl:value-of select="name(*)"/></h1>
        <xsl:if test="string($cheminDocumentImportAssocie) != ''">
          <p>Fichier d'importation associé&#160;: <xsl:value-of select="$cheminDocumentImportAssocie"/></p>
        </xsl:if>
        <ul>
          <xsl:for-each select="*/*">
            <xsl:variable name="ancre" select="concat(name(), '-', count(preceding-sibling::*) + 1)"/>
            <li>
              <a href="donnees.html#{$ancre}"><xsl:value-of select="name()"/></a>
              <xsl:if test="*[*]">
                <ul>
                  <xsl:for-each select="*[*]">
                    <li><a href="donnees.html#{concat($ancre, '-', count(preceding-sibling::*) + 1)}"><xsl:value-of select="name()"/></a> (<xsl:value-of select="count(*)"/>)</li>
                  </xsl:for-each>
                </ul>
              </xsl:if>
            </li>
          </xsl:for-each>
        </ul>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
