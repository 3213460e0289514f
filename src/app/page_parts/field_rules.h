#pragma once

class QLineEdit;

// Password fields show "•" for each character, whatever the style would pick.
void UseBulletMask(QLineEdit* edit);
// The field takes only characters the controller's 8-bit code page can hold, and no control
// characters; others are refused as they are typed or pasted.
void AcceptAnsiOnly(QLineEdit* edit);
