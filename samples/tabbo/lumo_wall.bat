Lumo.exe /150..100
