#!/usr/bin/env bash
# Checks that Windows programs import nothing but DLLs every Windows has, and with --windows-xp
# that they are marked for Windows XP (5.1) and import no function XP's DLLs lack.
# Usage: check_pe_imports.sh OBJDUMP [--windows-xp] PROGRAM...
set -euo pipefail

objdump=$1
shift
xp=false
if [ "${1:-}" = --windows-xp ]; then
    xp=true
    shift
fi

# The DLLs of every Windows since XP that the programs may use.
allowed_dlls="KERNEL32.DLL USER32.DLL GDI32.DLL SHELL32.DLL COMCTL32.DLL ADVAPI32.DLL MSVCRT.DLL"

# Functions that came with Windows Vista or later but that compilers' runtimes and libraries
# like to call: each of them stops a program from loading on XP.
missing_on_xp="GetTickCount64 GetSystemTimePreciseAsFileTime
    InitializeConditionVariable SleepConditionVariableCS SleepConditionVariableSRW
    WakeConditionVariable WakeAllConditionVariable
    InitializeSRWLock AcquireSRWLockExclusive AcquireSRWLockShared ReleaseSRWLockExclusive
    ReleaseSRWLockShared TryAcquireSRWLockExclusive TryAcquireSRWLockShared
    InitOnceInitialize InitOnceExecuteOnce InitOnceBeginInitialize InitOnceComplete
    FlsAlloc FlsFree FlsGetValue FlsSetValue InitializeCriticalSectionEx
    GetFileInformationByHandleEx SetFileInformationByHandle GetFinalPathNameByHandleA
    GetFinalPathNameByHandleW CreateSymbolicLinkA CreateSymbolicLinkW
    CompareStringEx LCMapStringEx GetLocaleInfoEx GetUserDefaultLocaleName LocaleNameToLCID
    LCIDToLocaleName CreateEventExA CreateEventExW CreateMutexExA CreateMutexExW
    CreateSemaphoreExA CreateSemaphoreExW CreateWaitableTimerExW GetCurrentProcessorNumber
    GetThreadId QueryFullProcessImageNameA QueryFullProcessImageNameW SetThreadStackGuarantee
    CancelIoEx GetQueuedCompletionStatusEx GetErrorMode IsThreadAFiber CreateRemoteThreadEx
    GetNamedPipeClientProcessId RegGetValueA RegGetValueW RegDeleteKeyExA RegDeleteKeyExW
    RegDeleteTreeA RegDeleteTreeW RegSetKeyValueA RegSetKeyValueW
    InitializeProcThreadAttributeList UpdateProcThreadAttribute DeleteProcThreadAttributeList
    GetLogicalProcessorInformationEx GetActiveProcessorCount SetDefaultDllDirectories
    AddDllDirectory RemoveDllDirectory"

status=0
fail() {
    echo "$program: $*" >&2
    status=1
}

for program in "$@"; do
    headers=$("$objdump" -p "$program")
    # "DLL: function" for every imported function.
    imports=$(awk '/^\tDLL Name: /{dll = toupper($3); next}
                   /^The Export Tables|^PE File Base Relocations/{dll = ""}
                   dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[^ ]/{print dll ": " $3}' <<<"$headers")
    dlls=$(awk '/^\tDLL Name: /{print toupper($3)}' <<<"$headers" | sort -u)
    if [ -z "$dlls" ]; then
        fail "no import table found"
        continue
    fi
    for dll in $dlls; do
        case " $allowed_dlls " in
            *" $dll "*) ;;
            *) fail "imports $dll, which not every Windows has" ;;
        esac
    done
    if $xp; then
        for field in MajorOSystemVersion MajorSubsystemVersion; do
            grep -Eq "^$field[[:space:]]+5$" <<<"$headers" || fail "$field is not 5"
        done
        for field in MinorOSystemVersion MinorSubsystemVersion; do
            grep -Eq "^$field[[:space:]]+1$" <<<"$headers" || fail "$field is not 1"
        done
        for function in $missing_on_xp; do
            if grep -q ": $function\$" <<<"$imports"; then
                fail "imports $function, which Windows XP lacks"
            fi
        done
    fi
    echo "$program: $(wc -l <<<"$imports") functions from $(echo $dlls)"
done
exit $status
