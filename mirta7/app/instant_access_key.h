#pragma once
// Push buttons that act on their access key at once, as the function keys do.

class QAbstractButton;

namespace mirta7 {

/// Qt answers a button's access key (Alt+O, Alt+A, …) with an animated click that acts 100 ms later.
/// After this call the button acts on the key press itself; it still shows it was pressed, for as long
/// as the animation would have. An ambiguous access key keeps Qt's way (the focus moves between the
/// controls that share it).
void actOnAccessKeyPress(QAbstractButton& button);

}  // namespace mirta7
