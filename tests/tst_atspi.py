#!/usr/bin/python3
"""The program as a screen reader finds it: over a real accessibility bus, in
its own X server and session bus.

  tests/private-x.sh 1280x1024x24 dbus-run-session -- tst_atspi.py BIN_DIR SCENEDUMP

The input buttons name their levels and a press is announced with its result;
the nine gates state the same output levels as the native core after the
same presses; the trace window's table has a name, headers and gate names.
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

BIN, SCENEDUMP = sys.argv[1], sys.argv[2]
del sys.argv[1:3]

# Presses as scenedump numbers them, and the buttons that make them.
BUTTONS = {"0": "J=K, úroveň", "1": "T, úroveň", "2": "nulování", "3": "nastavení"}


def wait_for(condition, what, tries=300):
    """Until `condition` holds, a try at a time, each after the bus's events:
    on a busy machine the tries take longer, and as many are made."""
    for _ in range(tries):
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("%d tries waiting for %s" % (tries, what))


def pump():
    """Delivers the bus's events to the listeners."""
    while GLib.MainContext.default().iteration(False):
        pass


def tree(node):
    yield node
    for child in node:
        if child is not None:
            yield from tree(child)


def native(presses):
    """The native core's gate levels after `presses`, by spoken gate name."""
    lines = subprocess.run([SCENEDUMP, "1", "/dev/null"] + presses, check=True, capture_output=True,
                           text=True).stdout.splitlines()[1:]
    return dict((name, int(level)) for name, level in (line.split("\t") for line in lines))


class ScreenReaderView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        cls.said = tempfile.TemporaryFile()
        cls.app = subprocess.Popen([os.path.join(BIN, "jk-klopny-obvod")], env=env,
                                   stdout=cls.said, stderr=subprocess.STDOUT)
        cls.announced = []
        pyatspi.Registry.registerEventListener(cls.heard, "object:state-changed:showing")
        try:
            cls.application = wait_for(cls.find_application, "the program on the accessibility bus", tries=800)
        except AssertionError:
            cls.app.kill()
            cls.said.seek(0)
            raise AssertionError("the program (exit status %s) did not join the bus; it said:\n%s"
                                 % (cls.app.wait(), cls.said.read().decode(errors="replace")))
        cls.window = wait_for(lambda: next((w for w in cls.application if w and w.name == "J-K klopný obvod"), None),
                              "the main window")
        wait_for(lambda: cls.named_prefix("T, úroveň"), "the buttons", tries=600)
        cls.presses = []

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.heard, "object:state-changed:showing")
        cls.app.kill()
        cls.app.wait()
        cls.said.close()

    @classmethod
    def heard(cls, event):
        if event.detail1 and event.source.getRoleName() == "notification":
            cls.announced.append(event.source.name)

    @classmethod
    def find_application(cls):
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clearCache()  # a program that has just joined may not be listed yet
        for app in desktop:
            if app is not None and app.name == "jk-klopny-obvod":
                return app
        return None

    @classmethod
    def named_prefix(cls, prefix, root=None):
        return next((n for n in tree(root or cls.window) if n.name.startswith(prefix)), None)

    @classmethod
    def press(cls, press):
        button = cls.named_prefix(BUTTONS[press])
        action = button.queryAction()
        action.doAction(0)
        cls.presses.append(press)

    def gate_levels(self):
        levels = {}
        for node in tree(self.window):
            if node.name.startswith("NAND, "):
                name, output = node.name[len("NAND, "):].rsplit(", výstup ", 1)
                levels[name] = int(output)
        return levels

    def test_1_inputs_name_their_levels_and_a_press_is_heard(self):
        self.assertTrue(self.named_prefix("J=K, úroveň 1"))
        self.assertTrue(self.named_prefix("T, úroveň 0"))
        before = len(self.announced)
        self.press("1")
        wait_for(lambda: self.named_prefix("T, úroveň 1"), "the T button's new level")
        heard = wait_for(lambda: self.announced[before:], "the announcement")
        self.assertEqual(heard, ["T = 1, Q = 0"])
        self.press("1")
        wait_for(lambda: self.announced[before + 1:], "the second announcement")
        self.assertEqual(self.announced[before + 1:], ["T = 0, Q = 1"])
        self.assertTrue(self.named_prefix("T, úroveň 0"))
        self.assertTrue(self.named_prefix("Q = 1"))

    def test_2_gates_state_the_core_levels(self):
        # A clock cycle, J=K, both switches: each record against the core.
        for press in ["1", "0", "1", "2", "1", "3", "0"]:
            self.press(press)
            expected = native(self.presses)
            self.assertEqual(len(expected), 9)
            wait_for(lambda: self.gate_levels() == expected,
                     "the gates' levels after %s (%s, not %s)" % (self.presses, self.gate_levels(), expected))
        gate = self.named_prefix("NAND, výstup Q negované")
        self.assertIn("Vstupy: dolní vstupní hradlo slave = ", gate.description)
        self.assertIn("Q = ", gate.description)

    def open_from_menu(self, name):
        """Opens the menu item `name` as a screen reader's user does: into the
        window with a click on bare ground, the menu by its key, then the item
        by its action. Each step waits for the event that says the one before
        it is done, however busy the machine, never for a length of time."""
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "J-K klopn"],
                                capture_output=True, text=True, timeout=10).stdout.split()[0]
        geometry = dict(line.split("=") for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout.split())
        # A popup is no child of the application: the menu is found by the
        # event that shows it.
        shown = []
        listener = lambda event: event.detail1 and event.source.getRoleName() == "popup menu" and shown.append(
            event.source)
        pyatspi.Registry.registerEventListener(listener, "object:state-changed:showing")
        try:
            # The main window first, should another classroom window have focus.
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)
            subprocess.run(["xdotool", "mousemove", str(int(geometry["X"]) + 600), str(int(geometry["Y"]) + 400),
                            "click", "1"], check=True, timeout=10)
            wait_for(lambda: self.window.getState().contains(pyatspi.STATE_ACTIVE), "the main window active")
            subprocess.run(["xdotool", "key", "Menu"], check=True, timeout=10)
            menu = wait_for(lambda: shown and shown[-1], "the menu")
        finally:
            pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:showing")
        self.assertEqual(menu.name, "Nabídka")
        item = wait_for(lambda: next((n for n in menu if n is not None and n.name == name), None), name)
        item.queryAction().doAction(0)

    def test_3_trace_table_by_its_names(self):
        self.press("1")
        self.open_from_menu("Krokování…")
        trace = wait_for(lambda: next((w for w in self.application if w and w.name == "Krokování"), None),
                         "the trace window")
        table = wait_for(lambda: next((n for n in tree(trace) if n.getRoleName() == "table"), None), "its table")
        self.assertEqual(table.name, "Vyhodnocení hradel krok za krokem")
        cells = wait_for(lambda: table.queryTable().nRows == 17 and table.queryTable(), "its rows")
        self.assertEqual(cells.nColumns, 7)
        self.assertEqual([cells.getColumnHeader(c).name for c in range(7)],
                         ["Krok", "Hradlo", "Výstup", "Vstupy", "Výsledek", "Změna", "Spínač"])
        # The gates by the names a student knows, Q̄ in words.
        self.assertEqual(cells.getAccessibleAt(1, 1).name, "horní vstupní hradlo masteru")
        self.assertEqual(cells.getAccessibleAt(16, 2).name, "Q negované")
        self.assertEqual(cells.getAccessibleAt(1, 0).name, "1")

    def test_4_a_demonstration_is_heard(self):
        # The trace may lie over the main window, where the screen has no
        # room beside it: Escape closes it, and the menu waits until it has.
        def traces():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Krokov"],
                                  capture_output=True, text=True, timeout=10).stdout.split()
        for trace in traces():
            subprocess.run(["xdotool", "windowfocus", "--sync", trace, "key", "Escape"], check=True, timeout=10)
        wait_for(lambda: not traces(), "the trace closed", tries=100)
        before = len(self.announced)
        self.open_from_menu("Ukázky…")
        demos = wait_for(lambda: next((w for w in self.application if w and w.name == "Ukázky"), None),
                         "the demonstrations' window")
        step = wait_for(lambda: [a for a in self.announced[before:] if a.startswith("Krok 1 z 4. ")],
                        "the first step's sentence")
        self.assertIn("Stiskněte J=K", step[0])
        press = wait_for(lambda: next((n for n in tree(demos) if n.name == "Stisknout J=K"), None),
                         "the button that presses what the step asks for")
        before = len(self.announced)
        press.queryAction().doAction(0)
        outcome = wait_for(lambda: [a for a in self.announced[before:] if a.startswith("Master se ")],
                           "what the press did")
        self.assertEqual(outcome[0], "Master se nezměnil: horní výstup 0, dolní 1. Q zůstalo 0.")

    def test_5_an_exercise_is_heard_and_keeps_its_answer(self):
        before = len(self.announced)
        self.open_from_menu("Procvičování…")
        exercise = wait_for(lambda: next((w for w in self.application if w and w.name == "Procvičování"), None),
                            "the exercise's window")
        question = wait_for(lambda: [a for a in self.announced[before:] if a.startswith("Před stisk")],
                            "the question")
        asked = self.announced.index(question[0])
        # The first task of a series begins where the circuit stands, with
        # no presses in view: its own, made concealed, say nothing.
        self.assertEqual(self.announced[before:asked], [])
        # Until the answer the main window names no level the task hides.
        wait_for(lambda: self.named_prefix("Q = ?"), "the readout of Q as ?")
        self.assertTrue(any(n.name.endswith(", výstup ?") for n in tree(self.window) if n.name.startswith("NAND, ")))
        self.assertFalse(any(n.name in ("Q = 0", "Q = 1") for n in tree(self.window)))
        answer = wait_for(lambda: next((n for n in tree(exercise) if n.name == "Odpověď 1"), None), "the answer 1")
        answer.queryAction().doAction(0)
        verdict = wait_for(lambda: [a for a in self.announced[asked + 1:] if a.startswith(("Správně", "Chyba"))],
                           "the verdict")
        self.assertEqual(self.announced[asked + 1:], verdict[:1], "nothing said between the question and the verdict")
        wait_for(lambda: self.named_prefix("Q = 0") or self.named_prefix("Q = 1"), "Q's level again")


if __name__ == "__main__":
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
    unittest.main(verbosity=2)
