' Makros des Herstellers für die Textdokumente der Positionen.
' Formeln rufen sie mit "@" auf, zum Beispiel "@Verdoppeln(1,5)".
' Diese Datei enthält nur Prozeduren: Anweisungen außerhalb von
' Function und Sub werden beim Laden nicht ausgeführt.
Option Explicit

' Das Doppelte eines Wertes.
Function Verdoppeln(x)
    Verdoppeln = 2 * x
End Function

' Der größere von zwei Werten.
Function Groesser(a, b)
    If a > b Then
        Groesser = a
    Else
        Groesser = b
    End If
End Function

' Der kleinere von zwei Werten.
Function Kleiner(a, b)
    If a < b Then
        Kleiner = a
    Else
        Kleiner = b
    End If
End Function

' Ein Wert auf eine Stellenzahl gerundet.
Function Runden(x, stellen)
    Runden = Round(x, stellen)
End Function
