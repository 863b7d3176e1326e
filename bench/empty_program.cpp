// The baseline of process start: a C++ program that does nothing, built and
// linked like the others.
int main() {
    return 0;
}
