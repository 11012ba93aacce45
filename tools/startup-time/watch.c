/* watch TEXT -- command...: starts the command and returns as soon as a top-level
 * window managed by the window manager, with TEXT in its caption, is on the screen;
 * the command is then killed. Waits on X events, no polling. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

/* Sets up the X connection and atoms, forks the command into its own process group, then calls
   shown() after every X event until a viewable client window's caption contains the text. shown()
   reads the root's _NET_CLIENT_LIST and relies on captionHas() for each caption. Once found, the
   whole group is killed. */
static Display* d;
static Atom clientList, netName, utf8;

static int captionHas(Window w, const char* text) {
    Atom type;
    int format, found = 0;
    unsigned long n, after;
    unsigned char* p = NULL;
    /* Tries the UTF-8 _NET_WM_NAME first; only when that is absent or lacks the text does it fall
       back to the legacy WM_NAME. */
    if (XGetWindowProperty(d, w, netName, 0, 4096, False, utf8, &type, &format, &n, &after, &p) == Success && p) {
        found = strstr((char*)p, text) != NULL;
        XFree(p);
    }
    if (!found) {
        char* s = NULL;
        if (XFetchName(d, w, &s) && s) {
            found = strstr(s, text) != NULL;
            XFree(s);
        }
    }
    return found;
}

static int shown(const char* text) {
    Atom type;
    int format, found = 0;
    unsigned long n, after;
    unsigned char* p = NULL;
    if (XGetWindowProperty(d, DefaultRootWindow(d), clientList, 0, 1024, False, XA_WINDOW, &type, &format, &n,
                           &after, &p) != Success || !p)
        return 0;
    Window* w = (Window*)p;
    for (unsigned long i = 0; i < n; ++i) {
        XWindowAttributes a;
        /* Subscribing every listed window means a later caption change or mapping of that window
           wakes XNextEvent, so a caption set after the window is listed is still caught. */
        XSelectInput(d, w[i], PropertyChangeMask | StructureNotifyMask);
        if (captionHas(w[i], text) && XGetWindowAttributes(d, w[i], &a) && a.map_state == IsViewable) found = 1;
    }
    XFree(p);
    return found;
}

int main(int argc, char** argv) {
    /* Expects TEXT, then "--", then the command and its arguments; anything else exits with 2. */
    if (argc < 4 || strcmp(argv[2], "--") != 0) return 2;
    d = XOpenDisplay(NULL);
    if (!d) return 1;
    clientList = XInternAtom(d, "_NET_CLIENT_LIST", False);
    netName = XInternAtom(d, "_NET_WM_NAME", False);
    utf8 = XInternAtom(d, "UTF8_STRING", False);
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask | SubstructureNotifyMask);
    /* The root selection must reach the server before the child runs, or an early change to the
       client list could go unnoticed. */
    XSync(d, False);
    pid_t child = fork();
    if (child == 0) {
        /* A separate process group lets kill(-child) also reach any processes the command starts. */
        setpgid(0, 0);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    while (!shown(argv[1])) {
        XEvent e;
        XNextEvent(d, &e);
    }
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    return 0;
}
