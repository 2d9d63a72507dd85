#include "app/JokeApp.h"

#include "ui/MainDlg.h"

#include <csignal>

namespace {
struct sigaction g_previousPipeAction;
bool g_pipeActionSaved = false;
} // namespace

bool CJokeApp::SocketStartup()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGPIPE, &ignore, &g_previousPipeAction) != 0)
        return false;
    g_pipeActionSaved = true;
    return true;
}

void CJokeApp::SocketCleanup()
{
    if (g_pipeActionSaved) {
        sigaction(SIGPIPE, &g_previousPipeAction, nullptr);
        g_pipeActionSaved = false;
    }
}

bool CJokeApp::InitInstance()
{
    if (!SocketStartup())
        return false; // ends silently, before any window exists
    {
        CMainDlg dialog;
        dialog.DoModal();
    }
    SocketCleanup();
    return false;
}
