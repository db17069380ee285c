' Eigene Makros für die Textdokumente der Positionen.
' Formeln rufen sie mit "@" auf, zum Beispiel "@Plus1(2)".
' Hier können Function und Sub ergänzt werden; Anweisungen außerhalb
' von Function und Sub werden beim Laden nicht ausgeführt.
Option Explicit

' Ein Wert um eins erhöht.
Function Plus1(x)
    Plus1 = x + 1
End Function
